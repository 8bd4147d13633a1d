#pragma once
// The key a search by a Japanese word compares against: the forms of a gloss outside its brackets.

#include <string>
#include <string_view>

namespace mirta7 {

/// `toNarrowKatakana`: hiragana to katakana, then everything with a narrow form to it (full-width ASCII to
/// ASCII, the ideographic space to a space, katakana to half width with separate voicing marks). Kanji and
/// other characters stay; case does not change.
std::u16string toNarrowKatakana(std::u16string_view text);

/// `getkana`: the glossKey of a gloss: ";" + its text outside brackets, with "," as ";", mapped by
/// toNarrowKatakana, without spaces, + ";". Brackets do not nest: any closing bracket ends a bracketed part.
std::u16string getkana(std::u16string_view gloss);

/// getkana, appended to out.
void appendGlossKey(std::u16string_view gloss, std::u16string& out);

}  // namespace mirta7
