#pragma once
// Where the kanji of a CP932 line are. A line is a byte view; its end plays the terminator.

#include <cstddef>
#include <string_view>

namespace yomitori {

/// True when the two-byte character at pos (a lead byte, with a byte after it) is kanji: JIS levels 1
/// and 2 and the repetition mark, by numeric code alone.
bool isKanji(std::string_view line, std::size_t pos);

/// True when the character is kanji by the same table: its CP932 code is one of the kanji codes above.
bool isKanjiCharacter(char16_t c);

/// True when the text holds a kanji character.
bool holdsKanji(std::u16string_view text);

/// The position of the first kanji at or after pos, or the end of the line. A lead byte as the last byte
/// of the line is one byte.
std::size_t findKanji(std::string_view line, std::size_t pos);

/// The position after the kanji run that starts at pos (the first non-kanji character, or the end).
std::size_t skipKanji(std::string_view line, std::size_t pos);

}  // namespace yomitori
