#pragma once
// The converter that turns a prepared Japanese text into katakana (the yomitori program, or a fake).

#include <string>
#include <string_view>
#include <vector>

namespace mirta7 {

class KanaConverter {
  public:
    virtual ~KanaConverter() = default;

    /// The converter's output lines for one prepared line of text, without their line ends.
    /// Empty when the conversion failed (the reason is logged once by the implementation).
    virtual std::vector<std::u16string> convert(std::u16string_view prepared) = 0;
};

}  // namespace mirta7
