#pragma once
// Numbers of up to five digits in kanji numerals, which the converter then reads.

#include <string>
#include <string_view>

namespace mirta7 {

/// Up to five digits in kanji numerals: "123" gives "百二十三", "10234" gives "一万０千二百三十四", a zero
/// value gives "零". Six characters or more come back unchanged; so does a text that is not all digits.
std::u16string kanjiNumber(std::u16string_view digits);

/// The kanji numeral of one digit ("1" or "１" gives "一"), "０" for a zero, empty for anything else.
std::u16string kanjiDigit(char16_t c);

}  // namespace mirta7
