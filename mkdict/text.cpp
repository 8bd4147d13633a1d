/*
 * Text helpers that work byte by byte and know only ASCII. The bytes of multibyte UTF-8 characters
 * are never ASCII blanks, brackets or letters, so those characters pass through unchanged. trim
 * returns a view into its argument, and splitOutsideBrackets and englishKey rely on it. englishKey
 * turns a gloss into a comparison key. hasJapanese tests for Japanese script by looking at UTF-8
 * lead bytes.
 */
#include "mkdict/text.h"

#include <array>

namespace mkdict {

// The result is a view into the caller's text, so that text must outlive it. Text made only of
// blanks gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitOutsideBrackets(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : separators.front();
        if (c == '(' || c == '[' || c == '{') ++depth;
        // Bracket kinds are not matched against each other, and a closing bracket with nothing
        // open is ignored, so depth never goes below zero.
        if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        if (i == text.size() || (depth == 0 && separators.find(c) != std::string_view::npos)) {
            const auto piece = trim(text.substr(start, i - start));
            if (!piece.empty()) pieces.emplace_back(piece);
            start = i + 1;
        }
    }
    return pieces;
}

// Example: "To Go (board game)." becomes "to go ." after the remark is removed and letters are
// lowercased. Dropping "to " gives "go .". Trimming the trailing dot and the blank gives "go",
// with qualified set to true.
EnglishKey englishKey(std::string_view gloss) {
    EnglishKey key;
    std::string plain;
    int depth = 0;
    for (const char c : gloss) {
        if (c == '(' || c == '[') {
            ++depth;
            key.qualified = true;
            continue;
        }
        if ((c == ')' || c == ']') && depth > 0) {
            --depth;
            continue;
        }
        if (depth > 0) continue;
        plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    std::string collapsed;
    for (const char c : plain) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += blank ? ' ' : c;
    }
    std::string_view text = trim(collapsed);
    constexpr std::array<std::string_view, 4> leads{"to ", "a ", "an ", "the "};
    for (const auto lead : leads) {
        // A lead is dropped only when something follows it, and at most one lead is dropped.
        if (text.starts_with(lead) && text.size() > lead.size()) {
            text.remove_prefix(lead.size());
            break;
        }
    }
    while (!text.empty() && (text.back() == '.' || text.back() == '!')) text.remove_suffix(1);
    key.text = std::string(trim(text));
    return key;
}

bool hasJapanese(std::string_view utf8) {
    // i + 2 < size makes sure a whole three-byte sequence fits. A lead byte among the last two
    // bytes is not counted.
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0xE3 || b0 > 0xEF) continue;
        // U+3000 and up: three-byte sequences led by E3..EF (CJK symbols, kana, kanji, full-width forms).
        return true;
    }
    return false;
}

}  // namespace mkdict
