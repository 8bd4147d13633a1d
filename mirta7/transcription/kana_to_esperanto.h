#pragma once
// Writing katakana in Esperanto spelling (x-system), so that the Esperanto voice pronounces Japanese.

#include <string>
#include <string_view>

namespace mirta7 {

/// Writes the converter's output for the Esperanto voice: katakana syllables in Esperanto spelling
/// ("チ" gives "cxi", "シャ" gives "sxa", "ッ" doubles the next letter, "ー" repeats the last one), numbers
/// in Japanese context read with readNumber, circled numbers, Greek letters and symbols by name, Japanese
/// punctuation as pauses (spaces and commas), Latin letters without their diacritics, and anything else
/// in its narrow form. Hiragana are read as katakana, half-width kana widened first. What the voice could
/// not say (a kanji the converter left, a symbol without a name) becomes a pause, ", ": nothing above "~"
/// but the ideographic space is written. Never leaves ",,".
std::u16string kanaToEsperanto(std::u16string_view text);

}  // namespace mirta7
