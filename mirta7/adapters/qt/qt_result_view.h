#pragma once
// The result box `Text1` as the core sees it: text with CR LF line ends, positions in that text.

#include <string>
#include <utility>
#include <vector>

#include "mirta7/ports/result_view.h"

class QPlainTextEdit;

namespace mirta7 {

/// The box holds one character per line break where the core's text holds CR LF, so every position is
/// mapped both ways. The box is read-only: its text changes only through setText().
class QtResultView final : public ResultView {
  public:
    /// Gives the box a document of its own, whose layout keeps a long entry's selections cheap.
    explicit QtResultView(QPlainTextEdit& box);

    std::u16string text() const override { return text_; }
    void setText(const std::u16string& text) override;
    int selectionStart() const override;
    int selectionLength() const override;
    void select(int start, int length) override;
    void setCaret(int pos) override;
    void focus() override;

    /// A position in the core's text to one in the box (a position between CR and LF maps to the break).
    int toBoxPosition(int corePosition) const;
    /// A position in the box to one in the core's text.
    int toCorePosition(int boxPosition) const;

  private:
    /// The selection in the core's text: the one last set while the box still shows it (a position
    /// between CR and LF has no box position of its own), else the box's own mapped back.
    std::pair<int, int> coreSelection() const;

    QPlainTextEdit& box_;
    std::u16string text_;
    std::vector<int> crlfBoxPositions_;  ///< box positions of the breaks that stand for CR LF, ascending
    std::pair<int, int> setCore_{0, 0};  ///< start and end last given to select()
    std::pair<int, int> setBox_{0, 0};   ///< the box's selection start and end that select() made of them
};

}  // namespace mirta7
