#pragma once
// Code page 932 (Shift-JIS as Windows has it): the encoding of the dictionary and of the exchange files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

/// CP932 bytes to UTF-16. An invalid byte sequence (a lone lead byte, an unassigned code) decodes to U+FFFD,
/// one per bad sequence; decoding never stops early. NUL bytes are kept, and so is an ASCII byte after a
/// lead byte that makes no character with it.
std::u16string decodeCp932(std::string_view bytes);

/// The same, appended to `out`: a long text is decoded in place, without a second copy beside it.
void appendCp932(std::string_view bytes, std::u16string& out);

/// UTF-16 to CP932. A character CP932 cannot hold (and a lone surrogate) is written as "?".
std::string encodeCp932(std::u16string_view text);

/// True for the bytes that start a two-byte character: 0x81-0x9F and 0xE0-0xFC.
bool isCp932LeadByte(unsigned char b);

/// The CP932 code of one character (one or two bytes, as an unsigned number: 0x41, 0x889F),
/// or nothing when CP932 cannot hold it.
std::optional<std::uint16_t> cp932Code(char16_t c);

}  // namespace common
