#pragma once
// Japanese text to the converter's katakana: preparation, conversion, and spacing between scripts.

#include <string>
#include <string_view>

#include "mirta7/ports/kana_converter.h"

namespace mirta7 {

/// Prepares the text (prepareJapanese) and, when it holds a character above "~", breaks stretches of more
/// than 30 characters at their last hiragana-kanji boundary and has the converter turn it into katakana:
/// the result is then one space before each output line, so it begins with a space; a failed conversion
/// gives an empty text. A text of ASCII alone never reaches the converter. Finally a space is put between
/// a Latin-range letter and a character above "z" wherever one follows the other.
std::u16string transcribeJapanese(std::u16string_view text, KanaConverter& converter);

/// The same without the conversion: what transcribeJapanese would hand on if the converter gave the
/// prepared text back unchanged, without breaking long stretches and without the leading space.
std::u16string transcribeJapaneseOffline(std::u16string_view text);

/// Puts a space wherever a Latin-range letter ("A" to "z") and a character above "z" meet.
std::u16string spaceScriptBoundaries(std::u16string_view text);

/// Breaks stretches of more than 30 characters without a space or "," by a space at the last place where
/// hiragana is followed by kanji, so that the converter gets readable pieces. Texts of one character stay.
std::u16string breakLongRuns(std::u16string_view text);

}  // namespace mirta7
