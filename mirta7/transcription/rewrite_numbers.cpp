#include "mirta7/transcription/rewrite_numbers.h"

#include <algorithm>
#include <array>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kanji_number.h"
#include "mirta7/transcription/read_number.h"

namespace mirta7 {
namespace {

struct SignName {
    char16_t sign;
    std::u16string_view name;
};

constexpr std::u16string_view kRunSigns = u"-.,:";

// Words of the character-by-character form; a digit takes readNumber of itself.
constexpr std::array<SignName, 3> kRunSignWords = {
    {{u'-', u"haihun,"}, {u',', u"konma,"}, {u':', u"semikoron,"}}};
constexpr std::u16string_view kRunPointWord = u"ten,";  // nothing when the "." ends the run

constexpr std::u16string_view kMinuteAfter = u"2579";  // "フン" after these last digits, "プン" otherwise
constexpr std::u16string_view kOpenParens = u"(（";

// A run starts at an ASCII or full-width digit and goes on over digits and the signs.
bool isRunStart(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }
bool isRunChar(char16_t c) { return isRunStart(c) || kRunSigns.find(c) != std::u16string_view::npos; }

std::u16string characterByCharacter(std::u16string_view run) {
    std::u16string out;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char16_t c = run[i];
        out += u' ';
        if (c == u'.') {
            if (i + 1 < run.size()) out += kRunPointWord;
        } else if (isRunStart(c)) {
            out += readNumber(run.substr(i, 1));
        } else {
            const auto* sign = std::find_if(kRunSignWords.begin(), kRunSignWords.end(),
                                            [c](const SignName& s) { return s.sign == c; });
            if (sign != kRunSignWords.end()) out += sign->name;
        }
        out += u' ';
    }
    return out;
}

// "9:30" and "10:30" read as hours and minutes; anything else with a colon is not a time.
bool isTime(std::u16string_view run) {
    const auto colon = run.find(u':');
    return std::count(run.begin(), run.end(), u':') == 1 &&
           ((colon == 1 && run.size() == 4) || (colon == 2 && run.size() == 5));
}

std::u16string timeReading(std::u16string_view run) {
    const auto colon = run.find(u':');
    std::u16string out = kanjiNumber(run.substr(0, colon));
    out += u"ジ";
    out += kanjiNumber(run.substr(run.size() - 2));
    const bool fun = common::narrow(run.substr(run.size() - 1)).find_first_of(kMinuteAfter) == 0;
    out += fun ? u"フン " : u"プン ";
    return out;
}

std::u16string withoutFirstComma(std::u16string_view run, std::size_t comma) {
    std::u16string out(run.substr(0, comma));
    out += run.substr(comma + 1);
    return out;
}

// A digit run in Japanese context: the form follows from the signs in it.
void appendJapaneseRun(std::u16string_view run, std::u16string_view rest, std::u16string& out) {
    if (run.find(u'-') != std::u16string_view::npos) {
        out += characterByCharacter(run);
        return;
    }
    const auto point = run.find(u'.');
    if (point != std::u16string_view::npos) {
        if (point + 1 != run.size()) {
            out += characterByCharacter(run);
            return;
        }
        run.remove_suffix(1);  // a full stop after the number
    }
    const auto comma = run.find(u',');
    if (comma != std::u16string_view::npos) {
        // "1,234" and "12,345" are thousands; other short comma runs are lists of digits.
        if (comma == 1 || comma == 2) {
            const bool thousands = run.size() == comma + 4;
            out += thousands ? readNumber(withoutFirstComma(run, comma)) : characterByCharacter(run);
        } else {
            out += readNumber(run);
        }
        return;
    }
    if (run.find(u':') != std::u16string_view::npos) {
        out += isTime(run) ? timeReading(run) : characterByCharacter(run);
        return;
    }
    const bool afterParen = !out.empty() && kOpenParens.find(out.back()) != std::u16string_view::npos;
    if (!afterParen) out += u',';
    out += run.size() > 5 ? readNumber(run) : kanjiNumber(run);
    if (!rest.empty() && rest.front() == u' ') out += u", ";
}

// The context test of a run asks for textKind of the rebuilt text without the run, and for the kinds of
// the significant characters on both sides. A run holds no Latin-range character, and its only
// characters above "~" are full-width digits; so the flags of textKind come from the input outside
// every run (read once), the full-width digits of the runs still to come, and what was written so far.
class Context {
  public:
    explicit Context(std::u16string_view text) : size_(text.size()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            latin_ = latin_ || isLatinRange(c);
            if (isRunStart(c) && isAboveTilde(c)) {
                wideDigitsEnd_ = i + 1;
            } else {
                aboveTilde_ = aboveTilde_ || isAboveTilde(c);
            }
        }
    }

    /// Notes what was written for a run.
    void wrote(std::u16string_view written) {
        for (char16_t c : written) {
            latin_ = latin_ || isLatinRange(c);
            aboveTilde_ = aboveTilde_ || isAboveTilde(c);
        }
    }

    /// True when the run that ends before `rest` stands in Latin context; `out` is the text rebuilt so
    /// far. Each run leaves a significant character at the end of `out` and the next run begins with
    /// one, so lastKind and firstKind read only the stretch between two runs.
    bool latin(std::u16string_view out, std::u16string_view rest) const {
        const bool wideDigitAhead = wideDigitsEnd_ > size_ - rest.size();
        const int kind =
            (latin_ ? kLatinOnlyText : 0) + ((aboveTilde_ || wideDigitAhead) ? kNonLatinText : 0);
        if (kind == kLatinOnlyText) return true;
        if (kind != kMixedScriptText) return false;
        const EdgeKind before = lastKind(out);
        const EdgeKind after = firstKind(rest);
        return (before == kLatinEdge && after != kNonLatinEdge) ||
               (before != kNonLatinEdge && after == kLatinEdge);
    }

  private:
    std::size_t size_;
    std::size_t wideDigitsEnd_ = 0;  // one past the last full-width digit of the input
    bool latin_ = false;
    bool aboveTilde_ = false;
};

}  // namespace

std::u16string rewriteNumbers(std::u16string_view text) {
    auto start = std::find_if(text.begin(), text.end(), isRunStart) - text.begin();
    if (std::size_t(start) == text.size()) return std::u16string(text);

    Context context(text);
    std::u16string out;
    out.reserve(text.size() * 2);
    std::size_t pos = 0;
    while (std::size_t(start) < text.size()) {
        out += text.substr(pos, start - pos);
        auto end = std::find_if_not(text.begin() + start, text.end(), isRunChar) - text.begin();
        // A comma that ends the run before a blank or the end separates list items ("2, 二"): it is no
        // part of the number, and reading it would say "konma".
        if (text[end - 1] == u',' && (std::size_t(end) == text.size() || text[end] == u' ')) --end;
        const std::u16string_view run = text.substr(start, end - start);
        const std::size_t mark = out.size();
        if (context.latin(out, text.substr(end))) {
            out += run;
            out += u' ';
        } else {
            appendJapaneseRun(run, text.substr(end), out);
        }
        context.wrote(std::u16string_view(out).substr(mark));
        pos = end;
        start = std::find_if(text.begin() + pos, text.end(), isRunStart) - text.begin();
    }
    out += text.substr(pos);
    return out;
}

}  // namespace mirta7
