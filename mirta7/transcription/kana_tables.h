#pragma once
// The spelling tables of kanaToEsperanto: two-kana syllables and single characters in Esperanto spelling.

#include <cstddef>
#include <string_view>

namespace mirta7::kana {

/// What the tables write for the character at the scan position.
struct Spelling {
    std::u16string_view written;
    std::size_t length = 0;  ///< characters it stands for: 2 for a two-kana syllable, 0 when no table has it
};

/// Looks up the character and the one after it (0 at the end of the text): first the two-kana syllables
/// ("シャ" gives "sxa"), then the single-character tables (katakana, full-width digits, circled numbers,
/// letters, symbols and punctuation). "ッ" gives itself: the doubling mark is resolved after the scan.
Spelling spell(char16_t c, char16_t next);

}  // namespace mirta7::kana
