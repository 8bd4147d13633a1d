#pragma once
// The number pass of the text preparation: a reading for every digit run of a prepared text.

#include <string>
#include <string_view>

namespace mirta7 {

/// Rewrites every digit run of a prepared Japanese text: runs in Latin context stay as they are, followed
/// by a space; runs in Japanese context become kanji numerals, a reading in Esperanto spelling, a time
/// reading ("10:30" gives "十ジ三十プン ") or a character-by-character reading.
std::u16string rewriteNumbers(std::u16string_view text);

}  // namespace mirta7
