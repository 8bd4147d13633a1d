#include "mirta7/speech/long_text.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kBlanks = u" \t\r\n\u3000";

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// The UTF-8 length of the code unit at i (a surrogate pair counts 4 on its first unit, 0 on its second).
std::size_t utf8Bytes(std::u16string_view text, std::size_t i) {
    const char16_t c = text[i];
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) return 4;
    if (isLowSurrogate(c) && i > 0 && isHighSurrogate(text[i - 1])) return 0;
    return 3;
}

}  // namespace

std::vector<std::u16string_view> longTextPieces(std::u16string_view text, std::size_t maxBytes) {
    std::vector<std::u16string_view> pieces;
    while (!text.empty()) {
        std::size_t bytes = 0;
        std::size_t end = 0;         // one past the last unit that fits
        std::size_t afterBlank = 0;  // one past the last blank that fits
        while (end < text.size()) {
            const std::size_t size = utf8Bytes(text, end);
            if (bytes + size > maxBytes) break;
            bytes += size;
            if (kBlanks.find(text[end]) != std::u16string_view::npos) afterBlank = end + 1;
            ++end;
        }
        if (end < text.size()) {
            if (afterBlank > 0) {
                end = afterBlank;
            } else if (end > 0 && isHighSurrogate(text[end - 1]) && isLowSurrogate(text[end])) {
                --end;  // the pair goes whole into the next piece
            }
            if (end == 0) end = 1;  // a limit below one character still moves on
        }
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return pieces;
}

}  // namespace mirta7
