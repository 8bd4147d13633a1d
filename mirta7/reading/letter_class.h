#pragma once
// The character classes by which the line speaker splits a line into Japanese and Latin runs.

namespace mirta7 {

inline constexpr int kJapaneseLetter = 0;  ///< everything above "~"
inline constexpr int kLatinLetter = 1;     ///< "A" to "z" (with the six signs between) and "~"
inline constexpr int kNeutralLetter = 2;   ///< digits, blanks, punctuation below "A", "{", "|", "}"

/// letterClass: 1 for "A" to "z" and "~", 2 for every other character up to "}", 0 above "~".
constexpr int letterClass(char16_t c) {
    if ((c >= u'A' && c <= u'z') || c == u'~') return kLatinLetter;
    if (c < u'~') return kNeutralLetter;
    return kJapaneseLetter;
}

}  // namespace mirta7
