#include "mirta7/transcription/char_class.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "common/cp932.h"

namespace mirta7 {
namespace {

// Trimming removes U+0020 only: an ideographic space is full-width text, so a text of them alone has kind 1.
constexpr char16_t kTrimmed = u' ';

constexpr std::u16string_view kClosingEdge = u")]」】＞』》 ー";
constexpr std::u16string_view kOpeningEdge = u" ([「【＜『《，、";

// Kanji sort after this CP932 code when codes are compared as upper-case hexadecimal text.
constexpr std::string_view kKanjiThreshold = "8890";

EdgeKind kindOf(char16_t c) { return isLatinRange(c) ? kLatinEdge : kNonLatinEdge; }

CharClass cp932Class(char16_t c) {
    const std::uint16_t code = common::cp932Code(c).value_or(u'?');
    std::array<char, 8> hex{};
    const auto end = std::to_chars(hex.data(), hex.data() + hex.size(), code, 16).ptr;
    std::transform(hex.data(), end, hex.data(), [](char h) { return h >= 'a' ? char(h - 'a' + 'A') : h; });
    return std::string_view(hex.data(), end - hex.data()) > kKanjiThreshold ? kKanjiClass : kOtherClass;
}

}  // namespace

TextKind textKind(std::u16string_view text) {
    bool latin = false;
    bool aboveTilde = false;
    for (auto c = text.begin(); c != text.end() && !(latin && aboveTilde); ++c) {
        latin = latin || isLatinRange(*c);
        aboveTilde = aboveTilde || isAboveTilde(*c);
    }
    // Neither flag can be set by a text of spaces alone, so the blank test needs no trimming of its own.
    static_assert(!isLatinRange(kTrimmed) && !isAboveTilde(kTrimmed));
    return static_cast<TextKind>((latin ? kLatinOnlyText : 0) + (aboveTilde ? kNonLatinText : 0));
}

EdgeKind firstKind(std::u16string_view text) {
    // Trimming first changes nothing: a space is looked through anyway.
    const auto pos = std::find_if_not(text.begin(), text.end(), isLookedThrough);
    if (pos == text.end() || *pos == u'\n' || *pos == u'\r') return kNoEdge;
    return kindOf(*pos);
}

EdgeKind lastKind(std::u16string_view text) {
    const auto pos = std::find_if_not(text.rbegin(), text.rend(), isLookedThrough);
    return pos == text.rend() ? kNoEdge : kindOf(*pos);
}

CharClass charClass(std::u16string_view text, int edge) {
    if (text.empty()) return kOtherClass;
    const bool last = edge == kLastChar;
    const char16_t c = last ? text.back() : text.front();
    const std::u16string_view bracketLike = last ? kClosingEdge : kOpeningEdge;
    if (bracketLike.find(c) != std::u16string_view::npos) return kKanaOrBracketClass;
    if (c >= u'0' && c <= u'z') return kAsciiAlnumClass;
    if (c >= u'あ' && c <= u'ん') return kHiraganaClass;
    if (c >= u'ア' && c <= u'ン') return kKanaOrBracketClass;
    return cp932Class(c);
}

}  // namespace mirta7
