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

/// A Latin letter with a diacritic as the letters without it ("é" gives "e", "Æ" "AE"); the Esperanto
/// letters in the x-system ("ĉ" gives "cx"). Empty for any other character.
std::u16string_view withoutDiacritics(char16_t c);

/// The voiced kana of a katakana ("カ" gives "ガ", "ウ" gives "ヴ"); the kana itself when it has none.
char16_t voiced(char16_t kana);

/// True for the small kana that can end a two-kana syllable ("ァ" to "ォ", "ャ", "ュ", "ョ").
bool endsSyllable(char16_t c);

}  // namespace mirta7::kana
