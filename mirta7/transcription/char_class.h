#pragma once
// Which script a character or a text belongs to: the small classifiers every transcription rule shares.
// The width mappings that go with them are common::fullWidth and common::narrow.

#include <string_view>

namespace mirta7 {

/// "A" to "z" (U+0041-U+007A): the ASCII letters and also "[", "\", "]", "^", "_" and "`".
constexpr bool isLatinRange(char16_t c) { return c >= u'A' && c <= u'z'; }

/// Every character above "z" (U+007A): "{", "|", "}", "~", U+007F and all non-ASCII characters.
constexpr bool isAboveZ(char16_t c) { return c > u'z'; }

/// Every character above "~" (U+007E): U+007F and all non-ASCII characters.
constexpr bool isAboveTilde(char16_t c) { return c > u'~'; }

/// "0" to "9".
constexpr bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// The characters firstKind and lastKind look through: space, "(", ")", ",", "." and TAB.
constexpr bool isLookedThrough(char16_t c) {
    return std::u16string_view(u" (),.\t").find(c) != std::u16string_view::npos;
}

/// The scripts of a text, as textKind gives them; the values are the sums of the two flags (Latin 2,
/// above "~" 1), which callers may still compare as numbers.
enum TextKind : int {
    kNoScriptText = 0,     ///< empty, blank, or digits and ASCII punctuation alone
    kNonLatinText = 1,     ///< characters above "~" (Japanese) and no Latin-range character
    kLatinOnlyText = 2,    ///< Latin-range characters and nothing above "~"
    kMixedScriptText = 3,  ///< both
};

/// The kind of a text's first or last significant character, as firstKind and lastKind give it.
enum EdgeKind : int {
    kNoEdge = 0,        ///< none left (or a line break first)
    kNonLatinEdge = 1,  ///< anything outside the Latin range, a digit included
    kLatinEdge = 2,     ///< in the Latin range
};

/// The class of a character at the edge of a text, as charClass gives it.
enum CharClass : int {
    kOtherClass = 0,          ///< ASCII punctuation, full-width symbols, Greek, small kana, ...
    kHiraganaClass = 1,       ///< "あ" to "ん"
    kKanjiClass = 2,          ///< kanji, half-width kana, the controls TAB to SI
    kAsciiAlnumClass = 3,     ///< "0" to "z"
    kKanaOrBracketClass = 4,  ///< katakana, and the bracket-like characters of that edge
};

/// kNoScriptText: nothing but spaces (or empty); otherwise 2 when a character lies in the Latin range plus
/// 1 when one lies above "~". So 1 is Japanese without Latin letters, 2 Latin without non-ASCII, 3 both;
/// digits and ASCII punctuation alone give 0. Only U+0020 counts as a space here; an ideographic space is
/// text.
TextKind textKind(std::u16string_view text);

/// Kind of the first significant character: spaces, "(", ")", ",", "." and TAB are looked through.
/// 0 when none is left or it is a line break (LF or CR); 2 when it lies in the Latin range; else 1
/// (so a digit gives 1). Reads only up to the first significant character, so asking it of every
/// tail of a text costs one pass over the text.
EdgeKind firstKind(std::u16string_view text);

/// Kind of the last significant character, looking through the same characters as firstKind; line breaks
/// are not special here. 0 when none is left, 2 in the Latin range, else 1.
EdgeKind lastKind(std::u16string_view text);

/// Which edge charClass looks at.
inline constexpr int kLastChar = 0;
inline constexpr int kFirstChar = 1;

/// Class of the text's last character (edge 0) or first character (any other edge):
/// 1 hiragana; 2 kanji, half-width kana and the controls TAB to SI; 3 "0" to "z"; 4 katakana and the
/// bracket-like characters of that edge (closing ones, space and "ー" at the end; opening ones, space,
/// "，" and "、" at the start); 0 everything else and an empty text.
CharClass charClass(std::u16string_view text, int edge);

}  // namespace mirta7
