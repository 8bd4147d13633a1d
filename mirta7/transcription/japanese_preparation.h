#pragma once
// Preparing a Japanese text for the kana converter: the particle "は" written as it sounds, ranges,
// weekdays, paper sizes, half-width kana and numbers rewritten, so that the converter's katakana read well.

#include <string>
#include <string_view>

namespace mirta7 {

/// Writes every occurrence of the particle whose neighbours show it stands as a particle with its last
/// character as "わ": the next character must not be hiragana, and either the particle is longer than one
/// character or the character before it is kanji, Latin, a digit, katakana, a closing bracket, a space or
/// "ー". So "私は学生" gives "私わ学生", "日本には" gives "日本にわ"; "はな" and "ではない" stay.
/// An empty particle leaves the text as it is.
std::u16string rewriteParticle(std::u16string_view text, std::u16string_view particle);

/// Every rewrite that comes before the conversion, in order: particles (texts longer than three
/// characters), "は" before "，", "、" and ", ", fixed words ("私は", the first "こんにちは"), ranges
/// ("3～5" gives "3 から 5"), weekdays ("5日(土)" gives "5日(土曜日)"), paper sizes ("A4判"), half-width
/// voicing marks joined, widening of everything above "z", numbers (rewriteNumbers), lone full-width
/// digits as kanji, widening again, double spaces collapsed, "三十日" read "三十ニチ".
std::u16string prepareJapanese(std::u16string_view text);

}  // namespace mirta7
