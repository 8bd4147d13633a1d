#pragma once
// Reading numbers in Japanese: digit strings in Esperanto spelling, in kanji numerals, and the pass that
// picks a reading for every digit run of a prepared text.

#include <string>
#include <string_view>

namespace mirta7 {

/// A digit string (ASCII or full-width digits, commas allowed and ignored) read as a Japanese number in
/// Esperanto spelling, ending in " ,": "1234" gives "sen nihyakusanzyuyonn ,", "0" gives "zero ,".
/// Each place contributes on its own (no grouping by ten-thousands); a zero contributes nothing.
/// Strings of more than 11 digits, and strings holding anything but digits and commas (a "." or "-"),
/// are read digit by digit: "icxi ni ... ,".
std::u16string readNumber(std::u16string_view digits);

/// Up to five digits in kanji numerals: "123" gives "百二十三", "10234" gives "一万０千二百三十四", a zero
/// value gives "零". Six characters or more come back unchanged; so does a text that is not all digits.
std::u16string kanjiNumber(std::u16string_view digits);

/// The kanji numeral of one digit ("1" or "１" gives "一"), "０" for a zero, empty for anything else.
std::u16string kanjiDigit(char16_t c);

/// Rewrites every digit run of a prepared Japanese text: runs in Latin context stay as they are, followed
/// by a space; runs in Japanese context become kanji numerals, a reading in Esperanto spelling, a time
/// reading ("10:30" gives "十ジ三十プン ") or a character-by-character reading.
std::u16string rewriteNumbers(std::u16string_view text);

}  // namespace mirta7
