#pragma once
// A result box in memory, for the text inspector, benchmarks and tests: no window at all.

#include <string>

#include "mirta7/ports/result_view.h"

namespace mirta7 {

class MemoryResultView : public ResultView {
  public:
    std::u16string text() const override { return text_; }
    void setText(const std::u16string& text) override {
        text_ = text;
        start_ = length_ = 0;
    }
    int selectionStart() const override { return start_; }
    int selectionLength() const override { return length_; }
    void select(int start, int length) override {
        start_ = start;
        length_ = length;
    }
    void setCaret(int pos) override { select(pos, 0); }
    void focus() override { ++focusCount_; }

    /// How often the box was given the focus.
    int focusCount() const { return focusCount_; }

  private:
    std::u16string text_;
    int start_ = 0;
    int length_ = 0;
    int focusCount_ = 0;
};

}  // namespace mirta7
