#include "mirta7/labels/expand_labels.h"

#include <algorithm>
#include <array>

namespace mirta7 {

namespace {

struct UsageMark {
    std::u16string_view mark;         // three characters: bracket, word, bracket
    std::u16string_view replacement;  // spoken in place of the middle character
};

// Only the first occurrence of each mark is rewritten, in this order.
constexpr std::array<UsageMark, 6> kUsageMarks{{
    {u"(種)", u"ｼｭ"},
    {u"《般》", u"ﾆﾁｼﾞｮｳｺﾞ"},
    {u"《転》", u"ﾃﾝｷﾞ"},
    {u"《稀》", u"ﾏﾚﾅ ﾖｳﾎｳ"},
    {u"《古》", u"ｺｺﾞ"},
    {u"《廃》", u"ﾊｲﾖｳｺﾞ"},
}};

// Every mark opens with one of these; the scan looks closer only there.
constexpr std::u16string_view kMarkOpeners = u"(《";
static_assert(std::all_of(kUsageMarks.begin(), kUsageMarks.end(), [](const UsageMark& usage) {
    return usage.mark.size() == 3 && kMarkOpeners.find(usage.mark.front()) != std::u16string_view::npos;
}));

struct BracketWord {
    char16_t bracket;
    std::u16string_view spoken;
};

constexpr std::array<BracketWord, 4> kParentheses{{
    {u'(', u",括弧, "},
    {u'（', u",括弧, "},
    {u')', u"括弧とじる,"},
    {u'）', u"括弧とじる,"},
}};

constexpr std::u16string_view kDoubleArrow = u"=>";
constexpr std::u16string_view kDoubleArrowSpoken = u" イコール　だいなり, ";
constexpr std::u16string_view kEquals = u"=";
constexpr std::u16string_view kEqualsSpoken = u" イコール, ";

constexpr char16_t kLabelOpen = u'【';
constexpr char16_t kLabelClose = u'】';
constexpr std::u16string_view kAfterLabel = u", ";

// Marks cannot overlap and no replacement makes or breaks one, so the first occurrence of every mark
// is found in one scan; replacing from the right keeps the positions found valid.
void rewriteUsageMarks(std::u16string& text) {
    struct Found {
        std::size_t at;
        const UsageMark* usage;
    };
    std::array<Found, kUsageMarks.size()> found{};
    std::array<bool, kUsageMarks.size()> seen{};
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (kMarkOpeners.find(text[i]) == std::u16string_view::npos) continue;
        for (std::size_t m = 0; m < kUsageMarks.size(); ++m) {
            const std::u16string_view mark = kUsageMarks[m].mark;
            if (!seen[m] && text[i] == mark.front() && text.compare(i, mark.size(), mark) == 0) {
                seen[m] = true;
                found[count++] = {i, &kUsageMarks[m]};
                break;
            }
        }
    }
    while (count > 0) {
        const Found& last = found[--count];
        text.replace(last.at + 1, 1, last.usage->replacement);
    }
}

void rewriteFirstArrow(std::u16string& text) {
    const auto eq = text.find(kEquals);
    if (eq == std::u16string::npos) return;
    if (const auto at = text.find(kDoubleArrow, eq); at != std::u16string::npos) {
        text.replace(at, kDoubleArrow.size(), kDoubleArrowSpoken);
    } else {
        text.replace(eq, kEquals.size(), kEqualsSpoken);
    }
}

char16_t asciiBrace(char16_t c) {
    if (c == u'｛') return u'{';
    if (c == u'｝') return u'}';
    return c;
}

std::size_t findCloseBrace(std::u16string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (asciiBrace(text[i]) == u'}') return i;
    }
    return std::u16string_view::npos;
}

std::u16string_view spokenParenthesis(char16_t c) {
    for (const BracketWord& word : kParentheses) {
        if (word.bracket == c) return word.spoken;
    }
    return {};
}

// Labels first, then parentheses, in one walk: a label span swallows whatever brackets it holds, and no
// reading or spoken word contains a bracket, so one pass gives what a pass per step would.
std::u16string speakLabelsAndParentheses(std::u16string_view text, const LabelTable& labelTable) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 2);
    const auto lastClose = text.rfind(kLabelClose);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t plain = i;
        while (i < text.size() && text[i] != kLabelOpen && spokenParenthesis(text[i]).empty()) ++i;
        out.append(text.substr(plain, i - plain));
        if (i == text.size()) break;
        if (text[i] != kLabelOpen) {
            out += spokenParenthesis(text[i++]);
        } else if (lastClose == std::u16string_view::npos || lastClose < i) {
            out += u' ';  // no "】" follows: the bracket alone goes
            ++i;
        } else {
            const auto close = text.find(kLabelClose, i);
            out += labelTable.readingOf(text.substr(i, close - i + 1));
            out += kAfterLabel;
            i = close + 1;
        }
    }
    return out;
}

}  // namespace

std::u16string dropBraceGroups(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = asciiBrace(text[i]);
        if (c == u'{') {
            const auto close = findCloseBrace(text, i + 1);
            if (close == std::u16string_view::npos) {
                // Unmatched: the rest stays, its braces in ASCII form.
                for (; i < text.size(); ++i) out += asciiBrace(text[i]);
                break;
            }
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

std::u16string expandLabels(std::u16string_view gloss, const LabelTable& labelTable) {
    std::u16string text = dropBraceGroups(gloss);
    rewriteUsageMarks(text);
    rewriteFirstArrow(text);
    return speakLabelsAndParentheses(text, labelTable);
}

}  // namespace mirta7
