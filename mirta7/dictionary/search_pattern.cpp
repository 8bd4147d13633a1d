#include "mirta7/dictionary/search_pattern.h"

#include "mirta7/dictionary/gloss_key.h"

namespace mirta7 {
namespace {

constexpr char16_t kStar = u'*';
// An ideographic space is trimmed too: an input method in Japanese mode types it, and after mapping it would
// be an invisible space at the end of the word that no headword has.
constexpr std::u16string_view kTrimmed = u" \u3000";
// What the user may type for caret notation after a letter.
constexpr std::u16string_view kCaretStandIns = u"x~";

std::u16string join(std::u16string_view a, std::u16string_view b, std::u16string_view c = {}) {
    std::u16string out;
    out.reserve(a.size() + b.size() + c.size());
    return out.append(a).append(b).append(c);
}

}  // namespace

std::u16string searchWord(std::u16string_view typed, bool prefixSearch) {
    const auto first = typed.find_first_not_of(kTrimmed);
    typed = first == std::u16string_view::npos
                ? std::u16string_view{}
                : typed.substr(first, typed.find_last_not_of(kTrimmed) - first + 1);
    std::u16string word = toNarrowKatakana(typed);
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (kCaretStandIns.find(word[i]) != std::u16string_view::npos) word[i] = u'^';
    }
    if (prefixSearch) word += kStar;
    return word;
}

SearchPattern makePattern(std::u16string_view s) {
    const auto star = s.find(kStar);
    if (s == u"*") return {u"*", {}};
    if (star == std::u16string_view::npos) return {join(u";", s, u";"), {}};
    const std::size_t last = s.size() - 1;
    if (star == last) return {join(u";", s.substr(0, star)), {}};
    if (star == 0) {
        if (s[last] == kStar) return {std::u16string(s.substr(1, last - 1)), {}};
        const auto second = s.find(kStar, 1);
        if (second == std::u16string_view::npos) return {join(s.substr(1), u";"), {}};
        return {std::u16string(s.substr(1, second - 1)), join(s.substr(second + 1), u";")};
    }
    return {join(u";", s.substr(0, star)), join(s.substr(star + 1), u";")};
}

}  // namespace mirta7
