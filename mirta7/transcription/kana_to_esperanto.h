#pragma once
// Writing katakana in Esperanto spelling (x-system), so that the Esperanto voice pronounces Japanese.

#include <string>
#include <string_view>

namespace mirta7 {

/// Writes the converter's output for the Esperanto voice: katakana syllables in Esperanto spelling
/// ("チ" gives "cxi", "シャ" gives "sxa", "ッ" doubles the next letter, "ー" repeats the last one), numbers
/// in Japanese context read with readNumber, circled numbers, Greek letters and symbols by name, Japanese
/// punctuation as pauses (spaces and commas), and anything else in its narrow form. Never leaves ",,".
std::u16string kanaToEsperanto(std::u16string_view text);

}  // namespace mirta7
