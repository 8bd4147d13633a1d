#pragma once
// The numbers that come back from the converter among the kana: read in Japanese or left as digits.

#include <cstddef>
#include <string>
#include <string_view>

namespace mirta7 {

/// Reads the number runs of one text, in increasing positions: a run is an ASCII digit and every
/// following character of "0123456789.,-".
class KanaNumberReader {
  public:
    explicit KanaNumberReader(std::u16string_view text) : text_(text) {}

    /// Appends the piece for the run that starts at `pos` and returns the position after the run. The run
    /// is read in Japanese when the first Latin-range or above-"z" character from the second character
    /// after it lies above "z", or else when `out` is not empty and `lastNonBlank` lies above "z" (then
    /// after a ", "); otherwise it is appended as it stands.
    std::size_t read(std::size_t pos, char16_t lastNonBlank, std::u16string& out);

  private:
    bool japaneseFrom(std::size_t pos);

    std::u16string_view text_;
    bool scanned_ = false;
    std::size_t found_ = 0;  // a letter or above-"z" character, or the end, with nothing of either before it
};

/// A number read in Japanese: one trailing "-" dropped; with a "-" still in it, or a decimal point, one
/// character at a time ("03-12" gives "zero, san, mainasu, icxi, ni, "); else readNumber, a full stop
/// after it read as a pause.
std::u16string japaneseNumber(std::u16string_view number);

}  // namespace mirta7
