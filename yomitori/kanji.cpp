/*
 * Decides whether a CP932 character is kanji by checking its two-byte code against a fixed table
 * of ranges, and finds kanji runs in byte lines. The byte-line functions build the code from a
 * lead byte and the byte after it. The UTF-16 functions map each character to its CP932 code
 * first, so both kinds use one table. The scanners step two bytes over every two-byte character
 * and one byte over anything else, so a trail byte is never read as a lead byte.
 */
#include "yomitori/kanji.h"

#include <array>
#include <cstdint>

#include "common/cp932.h"

namespace yomitori {
namespace {

struct CodeRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The six codes after 0xEA9E and the vendor kanji from 0xED40 on are left out on purpose.
constexpr std::array<CodeRange, 3> kKanjiCodes = {{
    {0x889F, 0x9872},  // first level, 亜 to 腕
    {0x989F, 0xEA9E},  // second level, 弌 to 龠
    {0x8158, 0x8158},  // 々
}};

// The cast to unsigned keeps bytes from 0x80 up from sign-extending when isKanji shifts them.
unsigned char byteAt(std::string_view line, std::size_t pos) { return static_cast<unsigned char>(line[pos]); }

// A lead byte needs a trail byte inside the view; as the last byte it counts as a single-byte
// character.
bool startsTwoByteCharacter(std::string_view line, std::size_t pos) {
    return pos + 1 < line.size() && common::isCp932LeadByte(byteAt(line, pos));
}

bool isKanjiCode(std::uint16_t code) {
    for (const CodeRange& range : kKanjiCodes) {
        if (code >= range.first && code <= range.last) return true;
    }
    return false;
}

}  // namespace

bool isKanji(std::string_view line, std::size_t pos) {
    // The caller must ensure pos + 1 is in range. Bytes 0x88 0x9F give 0x88 << 8 | 0x9F = 0x889F,
    // the first code of level one.
    return isKanjiCode(static_cast<std::uint16_t>(byteAt(line, pos) << 8 | byteAt(line, pos + 1)));
}

bool isKanjiCharacter(char16_t c) {
    const auto code = common::cp932Code(c);
    // A character with no CP932 code is never kanji.
    return code && isKanjiCode(*code);
}

bool holdsKanji(std::u16string_view text) {
    for (const char16_t c : text) {
        if (isKanjiCharacter(c)) return true;
    }
    return false;
}

std::size_t findKanji(std::string_view line, std::size_t pos) {
    while (pos < line.size()) {
        if (!startsTwoByteCharacter(line, pos)) {
            ++pos;
        } else if (isKanji(line, pos)) {
            return pos;
        } else {
            pos += 2;
        }
    }
    // Also returned when pos is already at or past the end.
    return line.size();
}

// Returns pos unchanged when no kanji stands there.
std::size_t skipKanji(std::string_view line, std::size_t pos) {
    while (startsTwoByteCharacter(line, pos) && isKanji(line, pos)) pos += 2;
    return pos;
}

}  // namespace yomitori
