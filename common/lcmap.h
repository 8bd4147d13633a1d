#pragma once
// The Japanese-locale string mapping the program was written around (kana, width and case), as our own
// tables.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// Mapping flags; the values are those of the Win32 flags of the same meaning, so the converter's option
/// table can keep its numbers. Half width is always asked for together with katakana.
enum MapFlag : std::uint32_t {
    kMapLowerCase = 0x00000100,
    kMapUpperCase = 0x00000200,
    kMapHiragana = 0x00100000,
    kMapKatakana = 0x00200000,
    kMapHalfWidth = 0x00400000,
    kMapFullWidth = 0x00800000,
};

/// Maps the text with any combination of the flags. Returns nothing for the combinations the platform
/// rejects: hiragana with katakana, full with half width, lower with upper case (so also hiragana with
/// "half width + katakana"), and flags outside the set above.
std::optional<std::u16string> mapText(std::u16string_view text, std::uint32_t flags);

/// Full-width mapping: ASCII 0x21-0x7E to U+FF01-U+FF5E, space to U+3000, half-width katakana and punctuation
/// to full width, a half-width kana with its voicing mark joined into one character where one exists.
std::u16string fullWidth(std::u16string_view text);

/// Narrow mapping, the inverse: U+FF01-U+FF5E to ASCII, U+3000 to space, katakana and Japanese punctuation
/// to half width (a voiced katakana becomes two characters). Characters without a narrow form stay.
std::u16string narrow(std::u16string_view text);

}  // namespace common
