#pragma once
// The result box as the reading core sees it.

#include <string>

namespace mirta7 {

/// The text holds CR LF line ends; positions are UTF-16 code units counted from 0 (caret positions).
class ResultView {
  public:
    virtual ~ResultView() = default;

    virtual std::u16string text() const = 0;
    virtual void setText(const std::u16string& text) = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    /// Selects (highlights) length characters from start; the caret stands at the selection's end.
    virtual void select(int start, int length) = 0;
    /// Puts the caret at pos with an empty selection.
    virtual void setCaret(int pos) = 0;
    /// Gives the box the focus; does nothing when it cannot take it (the window not shown yet).
    virtual void focus() = 0;
};

}  // namespace mirta7
