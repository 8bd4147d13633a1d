#pragma once
// Text rules of speech output: pure functions from text to text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirta7 {

/// Rewrites the caret notation in x-system spelling ("c^" -> "cx", "C^" -> "Cx", "u~" -> "ux") and,
/// unless the text holds "---", reads a hyphen after a blank (or at the start) as " minuso ".
std::u16string caretToX(std::u16string_view text);

/// The text speakText() sends for a text in the named voice, or nothing when nothing is spoken (a blank
/// text, a lone CR LF, a lone control character). Does not look at stopFlag.
std::optional<std::u16string> cleanForSpeech(std::u16string_view text, std::u16string_view voiceName);

/// speakMixed's rewriting before it cuts the text: short capital runs spaced out ("UEA kaj" ->
/// "U E A kaj"), runs of blanks and tabs turned into comma pauses.
std::u16string spaceOutMixed(std::u16string_view text);

/// One piece of a mixed text: the text, and whether it stands in round brackets (lower pitch).
struct MixedPiece {
    std::u16string text;
    bool bracketed = false;
    bool closed = false;  ///< a bracketed piece whose ")" was found
};

/// The pieces speakMixed() speaks for a text already rewritten by spaceOutMixed(), left to right.
/// Only ASCII round brackets count; an unclosed "(" makes the rest one bracketed piece.
std::vector<MixedPiece> mixedPieces(std::u16string_view text);

/// The text spellOut() hands to speakText(): " ,   c,   hat ,   u" for "c^u"; empty for an empty word.
std::u16string spellText(std::u16string_view word);

}  // namespace mirta7
