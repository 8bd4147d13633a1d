#pragma once
// Small text helpers for the source dictionaries (all UTF-8).

#include <string>
#include <string_view>
#include <vector>

namespace mkdict {

std::string_view trim(std::string_view text);

/// Splits at any of the separators that stand outside parentheses and brackets; pieces are trimmed and
/// empty ones dropped.
std::vector<std::string> splitOutsideBrackets(std::string_view text, std::string_view separators);

/// An English gloss made comparable: lower case, parenthesised remarks taken out, a leading "to ", "a ",
/// "an " or "the " dropped, blanks collapsed. qualified tells whether a remark was taken out
/// ("go (board game)" is only a qualified "go").
struct EnglishKey {
    std::string text;
    bool qualified = false;
};
EnglishKey englishKey(std::string_view gloss);

/// True when the text holds a character of the Japanese scripts (kana, kanji, full-width forms).
bool hasJapanese(std::string_view utf8);

}  // namespace mkdict
