#include "mirta7/transcription/japanese_preparation.h"

#include <algorithm>
#include <array>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/numbers.h"

namespace mirta7 {

namespace {

using namespace std::string_view_literals;

/// Particles in the order they are rewritten: "は" alone first, so that "には" still sees its "に".
constexpr std::array kParticles{u"は"sv, u"には"sv, u"では"sv, u"とは"sv, u"のは"sv, u"または"sv};

struct Rewrite {
    std::u16string_view from;
    std::u16string_view to;
};

/// "は" before a pause is a particle whatever stands before it. A blank after "は" is left to the particle
/// rule: Japanese puts no blank after a particle, so after hiragana it more likely ends a word ("いろは ").
constexpr std::array kParticleBeforePause{
    Rewrite{u"は，", u"わ，"},
    Rewrite{u"は、", u"わ、"},
    Rewrite{u"は, ", u"わ, "},
};

constexpr std::array kFixedWords{
    Rewrite{u"わたしは", u"わたしわ"},
    Rewrite{u"私は", u"私わ"},
};
constexpr Rewrite kGreeting{u"こんにちは", u"こんにちわ"};

constexpr std::u16string_view kRangeMark = u"～";
constexpr std::u16string_view kRangeEnds = u"1234567890１２３４５６７８９";
constexpr std::u16string_view kRangeWord = u" から ";

constexpr std::array kWeekdays{u"(日)"sv, u"(月)"sv, u"(火)"sv, u"(水)"sv, u"(木)"sv, u"(金)"sv, u"(土)"sv};
constexpr std::u16string_view kBeforeWeekday = u"0123456789日";

/// Paper sizes the converter would misread; only the first of each is rewritten.
constexpr std::array kPaperSizes{
    Rewrite{u"A4判", u" eiyon ban "},
    Rewrite{u"A5判", u" eigo ban "},
    Rewrite{u"B5版", u" biigo ban "},
};

constexpr std::u16string_view kKanjiDigits = u"一二三四五六七八九";
constexpr Rewrite kThirtiethDay{u"三十日", u"三十ニチ"};

constexpr char16_t kVoicedMark = u'\uFF9E';
constexpr char16_t kSemiVoicedMark = u'\uFF9F';

std::u16string replaceAll(std::u16string_view text, const Rewrite& rewrite) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (auto hit = text.find(rewrite.from); hit != std::u16string_view::npos;
         hit = text.find(rewrite.from, from)) {
        out.append(text.substr(from, hit - from)).append(rewrite.to);
        from = hit + rewrite.from.size();
    }
    out.append(text.substr(from));
    return out;
}

std::u16string replaceFirst(std::u16string text, const Rewrite& rewrite) {
    if (auto hit = text.find(rewrite.from); hit != std::u16string::npos) {
        text.replace(hit, rewrite.from.size(), rewrite.to);
    }
    return text;
}

std::u16string rewriteParticles(std::u16string text) {
    if (text.size() <= 3) return text;
    for (auto particle : kParticles) text = rewriteParticle(text, particle);
    return text;
}

std::u16string rewriteParticleBeforePause(std::u16string text) {
    for (const auto& rewrite : kParticleBeforePause) text = replaceAll(text, rewrite);
    return text;
}

std::u16string rewriteFixedWords(std::u16string text) {
    for (const auto& rewrite : kFixedWords) text = replaceAll(text, rewrite);
    return replaceFirst(std::move(text), kGreeting);
}

/// "～" before a digit, or ending the text, reads "から"; elsewhere it is a wave dash.
std::u16string rewriteRanges(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isRange =
            text[i] == kRangeMark[0] &&
            (i + 1 == text.size() || kRangeEnds.find(text[i + 1]) != std::u16string_view::npos);
        if (isRange) {
            out.append(kRangeWord);
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

/// "5日(土)" reads "5日(土曜日)". Only texts whose first bracket pair holds one character are looked at.
std::u16string rewriteWeekdays(std::u16string_view text) {
    const auto open = text.find(u'(');
    const auto close = text.find(u')');
    if (open == std::u16string_view::npos || close != open + 2) return std::u16string(text);

    std::u16string out;
    std::u16string_view rest = text;
    while (rest.size() >= 4) {
        const auto bracket = rest.find(u'(');
        if (bracket == std::u16string_view::npos || bracket == 0) break;
        const auto day = rest.substr(bracket, 3);
        const bool isWeekday = std::find(kWeekdays.begin(), kWeekdays.end(), day) != kWeekdays.end() &&
                               kBeforeWeekday.find(rest[bracket - 1]) != std::u16string_view::npos;
        if (isWeekday) {
            out.append(rest.substr(0, bracket + 2)).append(u"曜日)");
            rest.remove_prefix(bracket + 3);
        } else {
            out.append(rest.substr(0, bracket + 1));
            rest.remove_prefix(bracket + 1);
        }
    }
    out.append(rest);
    return out;
}

std::u16string rewritePaperSizes(std::u16string text) {
    for (const auto& rewrite : kPaperSizes) text = replaceFirst(std::move(text), rewrite);
    return text;
}

/// A half-width voicing mark joins the character before it ("ｶﾞ" gives "ガ"); a mark that opens the text
/// stays. Done for the voiced mark throughout, then for the semi-voiced one.
std::u16string joinVoicingMarks(std::u16string_view text, char16_t mark) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == mark && i > 0) {
            const char16_t pair[] = {out.back(), mark};
            out.pop_back();
            out.append(common::fullWidth(std::u16string_view(pair, 2)));
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

/// Every character above "z" in its full-width form; runs are mapped whole, which gives the same result
/// character by character once the voicing marks are joined.
std::u16string widenAboveZ(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && isAboveZ(text[end])) ++end;
        if (end > i) {
            out.append(common::fullWidth(text.substr(i, end - i)));
            i = end;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

constexpr bool isFullWidthDigit(char16_t c) { return c >= u'０' && c <= u'９'; }

/// A full-width digit 1 to 9 that stands alone before another character reads as its kanji numeral.
std::u16string rewriteSingleFullWidthDigits(std::u16string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] >= u'１' && text[i] <= u'９' && !isFullWidthDigit(text[i + 1])) {
            text[i] = kKanjiDigits[text[i] - u'１'];
        }
    }
    return text;
}

std::u16string collapseSpaces(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (!(c == u' ' && !out.empty() && out.back() == u' ')) out.push_back(c);
    }
    return out;
}

}  // namespace

std::u16string rewriteParticle(std::u16string_view text, std::u16string_view particle) {
    if (particle.empty()) return std::u16string(text);
    std::u16string out;
    out.reserve(text.size());
    std::u16string_view rest = text;
    for (auto hit = rest.find(particle); hit != std::u16string_view::npos; hit = rest.find(particle)) {
        out.append(rest.substr(0, hit));
        rest.remove_prefix(hit + particle.size());
        const CharClass before = charClass(out, kLastChar);
        const CharClass after = charClass(rest, kFirstChar);
        // Before anything but hiragana, after a kanji, a letter or digit, katakana or a closing mark.
        if (after != kHiraganaClass && (particle.size() > 1 || before >= kKanjiClass)) {
            out.append(particle.substr(0, particle.size() - 1)).push_back(u'わ');
        } else {
            out.append(particle);
        }
    }
    out.append(rest);
    return out;
}

std::u16string prepareJapanese(std::u16string_view input) {
    std::u16string text = rewriteParticles(std::u16string(input));
    text = rewriteParticleBeforePause(std::move(text));
    text = rewriteFixedWords(std::move(text));
    text = rewriteRanges(text);
    text = rewriteWeekdays(text);
    text = rewritePaperSizes(std::move(text));
    text = joinVoicingMarks(text, kVoicedMark);
    text = joinVoicingMarks(text, kSemiVoicedMark);
    text = widenAboveZ(text);
    text = rewriteNumbers(text);
    text = rewriteSingleFullWidthDigits(std::move(text));
    text = widenAboveZ(text);  // the half-width "ｰ" lies above "z" too
    text = collapseSpaces(text);
    return replaceAll(text, kThirtiethDay);
}

}  // namespace mirta7
