// rewriteNumbers and kanaToEsperanto read each text in about one pass. These tests hold them against
// slow, literal forms of the same rules (context, lookahead and kinds asked afresh at every position;
// "ッ" and ",," resolved by repeated search) on many random texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "common/lcmap.h"
#include "common/utf.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kana_tables.h"
#include "mirta7/transcription/kana_to_esperanto.h"
#include "mirta7/transcription/numbers.h"
#include "tests/support/text_cases.h"

namespace {

using mirta7::firstKind;
using mirta7::isAboveZ;
using mirta7::isLatinRange;
using mirta7::lastKind;
using mirta7::textKind;
using std::u16string;
using std::u16string_view;

// Membership test on a small set of characters written as a string; contains is the same test read
// the other way round.
bool has(u16string_view set, char16_t c) { return set.find(c) != u16string_view::npos; }
bool contains(u16string_view text, char16_t c) { return has(text, c); }

// Reads a run one character at a time, each word padded with blanks. "-", "," and ":" have fixed
// names, a "." is "ten," only when something follows it, and other characters go through
// readNumber alone, so "1-2" gives " icxi ,  haihun,  ni , ".
u16string oneByOne(u16string_view run) {
    u16string out;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char16_t c = run[i];
        u16string word;
        if (c == u'-') word = u"haihun,";
        if (c == u',') word = u"konma,";
        if (c == u':') word = u"semikoron,";
        if (c == u'.' && i + 1 < run.size()) word = u"ten,";
        if (c != u'-' && c != u',' && c != u':' && c != u'.') word = mirta7::readNumber(run.substr(i, 1));
        out += u" " + word + u" ";
    }
    return out;
}

// Rules are tried in order. A "-" or a non-final "." reads the run one by one, and a final "." is
// dropped. A comma after one or two digits must have exactly three after it, or the run is read
// one by one; a comma elsewhere leaves the run to readNumber.
u16string japaneseRun(u16string run, const u16string& out, u16string_view rest) {
    if (contains(run, u'-')) return oneByOne(run);
    if (contains(run, u'.')) {
        if (run.find(u'.') != run.size() - 1) return oneByOne(run);
        run.pop_back();
    }
    if (contains(run, u',')) {
        const std::size_t p = run.find(u',') + 1;
        const u16string joined = run.substr(0, p - 1) + run.substr(p);
        if (p == 2) return run.size() == 5 ? mirta7::readNumber(joined) : oneByOne(run);
        if (p == 3) return run.size() == 6 ? mirta7::readNumber(joined) : oneByOne(run);
        return mirta7::readNumber(run);
    }
    if (contains(run, u':')) {
        // A time has exactly one colon, with one or two digits before it and exactly two after, as
        // in "9:05" or "10:30"; anything else is read one by one.
        const std::size_t colon = run.find(u':');
        const bool time = std::count(run.begin(), run.end(), u':') == 1 &&
                          ((colon == 1 && run.size() == 4) || (colon == 2 && run.size() == 5));
        if (!time) return oneByOne(run);
        // The minute's last digit picks the suffix: 2, 5, 7 or 9 give フン and the rest give プン. It
        // is narrowed first so full-width digits match too.
        const bool fun = has(u"2579", common::narrow(run.substr(run.size() - 1))[0]);
        return mirta7::kanjiNumber(run.substr(0, colon)) + u"ジ" +
               mirta7::kanjiNumber(run.substr(run.size() - 2)) + (fun ? u"フン " : u"プン ");
    }
    // A leading comma sets the number off, except right after an opening bracket, so "(3)" gives
    // "(三)". Runs longer than five characters go to readNumber, since kanjiNumber writes at most
    // five.
    u16string piece = (!out.empty() && has(u"(（", out.back())) ? u"" : u",";
    piece += run.size() > 5 ? mirta7::readNumber(run) : mirta7::kanjiNumber(run);
    // A blank after the run adds ", ", so "3 個" gives ",三,  個".
    if (!rest.empty() && rest.front() == u' ') piece += u", ";
    return piece;
}

u16string rewriteNumbersLiterally(u16string_view text) {
    constexpr u16string_view digits = u"1234567890０１２３４５６７８９";
    u16string out;
    u16string_view rest = text;
    while (!rest.empty()) {
        if (!has(digits, rest.front())) {
            out += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        std::size_t end = 0;
        while (end < rest.size() && (has(digits, rest[end]) || has(u"-.,:", rest[end]))) ++end;
        // A comma that ends the run before a blank or the end is a list comma. It stays in the
        // rest and is copied as text: "10," gives ",十,".
        if (rest[end - 1] == u',' && (end == rest.size() || rest[end] == u' ')) --end;  // a list comma
        const u16string run(rest.substr(0, end));
        rest.remove_prefix(end);
        // The kind is asked afresh for each run: of the whole text with this run left out, of what
        // was written so far, and of what is still to come.
        const int k = textKind(out + u16string(rest));
        // The run stays in digits plus a blank when textKind gives 2, or gives 3 with kind 2 on
        // one side of the run and no kind 1 on the other.
        const bool latin = (k == 2 || k == 3) && (k == 2 || (lastKind(out) == 2 && firstKind(rest) != 1) ||
                                                  (lastKind(out) != 1 && firstKind(rest) == 2));
        out += latin ? run + u" " : japaneseRun(run, out, rest);
    }
    return out;
}

// A trailing "-" is dropped. With no "-" and no ".", readNumber reads the number whole, and a
// single final "." adds only a blank. Anything else is named character by character with ", "
// after each, so "3.5" gives "san, ten , go, ".
u16string numberPiece(u16string number) {
    if (!number.empty() && number.back() == u'-') number.pop_back();
    const bool minus = contains(number, u'-');
    const std::size_t point = number.find(u'.');
    if (!minus && point == u16string::npos) return mirta7::readNumber(number);
    if (!minus && point + 1 == number.size()) return mirta7::readNumber(number.substr(0, point)) + u" ";
    constexpr u16string_view names[] = {u"zero", u"icxi", u"ni",   u"san",   u"yon",
                                        u"go",   u"roku", u"nana", u"hacxi", u"kju"};
    u16string out;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char16_t c = number[i];
        if (c >= u'0' && c <= u'9') out += names[c - u'0'];
        if (c == u'-') out += u"mainasu";
        if (c == u',') out += u"konma";
        if (c == u'.') out += i + 1 == number.size() ? u" " : u"ten ";
        out += u", ";
    }
    return out;
}

// The half-width katakana block, U+FF61 to U+FF9F, with the half-width voicing marks included.
bool isHalfWidthKana(char16_t c) { return c >= u'\uFF61' && c <= u'\uFF9F'; }

// Three passes. First, half-width kana are widened a run at a time so a voicing mark joins its
// kana. Then comes the pause between kinds. Last, each character is spelled, with ッ and doubled
// commas resolved only at the end.
u16string kanaToEsperantoLiterally(u16string_view input) {
    // Half-width kana widened a run at a time, accented letters without their diacritics.
    u16string text;
    for (std::size_t pos = 0; pos < input.size();) {
        std::size_t end = pos;
        while (end < input.size() && isHalfWidthKana(input[end])) ++end;
        if (end > pos) {
            text += common::fullWidth(input.substr(pos, end - pos));
            pos = end;
        } else {
            const auto base = mirta7::kana::withoutDiacritics(input[pos]);
            text += base.empty() ? u16string(1, input[pos]) : u16string(base);
            ++pos;
        }
    }
    // For textKind 3, ", " goes before every position of kind 1 that follows one of kind 2, with
    // the kind asked afresh at each position. This is how "abc ノ" comes out as "abc,  no".
    if (textKind(text) == 3) {
        u16string separated;
        int before = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int kind = firstKind(u16string_view(text).substr(i));
            if (kind == 1 && before == 2) separated += u", ";
            separated += text[i];
            before = kind;
        }
        text = separated;
    }
    u16string out;
    // Kept so a number can tell whether text above "z" came before it, even across blanks.
    char16_t lastNonBlank = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        char16_t c = text[pos] == u'`' ? u'\'' : text[pos];
        if (has(u"\u2010\u2011\u2012\u2013\u2014\u2015\u2212", c)) c = u'-';
        // Hiragana are shifted by 0x60 onto the matching katakana, so one spelling table serves
        // both.
        if ((c >= u'ぁ' && c <= u'ゖ') || c == u'ゝ' || c == u'ゞ') c += 0x60;  // hiragana as katakana
        std::size_t next = pos + 1;
        // Eight or more "=" in a row are skipped together and write nothing; shorter runs fall to
        // the last branch and stay.
        if (text.compare(pos, 8, u"========") == 0) {
            while (next < text.size() && text[next] == u'=') ++next;
        } else if (c >= u'0' && c <= u'9') {
            while (next < text.size() && has(u"0123456789.,-", text[next])) ++next;
            const u16string number = text.substr(pos, next - pos);
            // look starts one past the character right after the number and skips everything below
            // "A". Text above "z" ahead makes the number read; otherwise such text behind it makes
            // it read after a ", " pause.
            std::size_t look = next + 1;
            while (look < text.size() && text[look] < u'A') ++look;
            if (look < text.size() && isAboveZ(text[look])) {
                out += numberPiece(number);
            } else if (!out.empty() && isAboveZ(lastNonBlank)) {
                out += u", " + numberPiece(number);
            } else {
                out += number;
            }
        } else if (const auto s = mirta7::kana::spell(
                       c, next < text.size()
                              ? (text[next] >= u'ぁ' && text[next] <= u'ゖ' ? text[next] + 0x60 : text[next])
                              : 0);
                   s.length > 0) {
            // spell is also given the next character and reports how many it used, so a known pair
            // such as シャ moves pos on by two.
            out += s.written;
            next = pos + s.length;
        } else if (c == u'-') {
            // A dash is said only at the end or before a digit and is dropped elsewhere, so "a-b"
            // gives "ab".
            if (next == text.size() || (text[next] >= u'0' && text[next] <= u'9')) out += u"mainasu ";
        } else if (c == u'？') {
            out += (!out.empty() && out.back() == u'"') ? u"gimonhu, " : u"\u3000";
        } else if (c == u'ー') {
            if (!out.empty()) out += out.back();
        } else if (c == u'ヽ' || c == u'ヾ') {
            // A repetition mark re-spells the kana before it, voiced first for ヾ. After anything
            // other than a kana it writes nothing.
            char16_t before = pos > 0 ? text[pos - 1] : 0;
            if (before >= u'ぁ' && before <= u'ゖ') before += 0x60;
            if (before >= u'ァ' && before <= u'ヺ') {
                if (c == u'ヾ') before = mirta7::kana::voiced(before);
                out += mirta7::kana::spell(before, 0).written;
            }
        } else {
            // If narrowing leaves anything above "~", the character gets one ", " pause. None is
            // added when the output already ends in one, so a run of unread kanji gives a single
            // pause.
            const u16string narrowed = common::narrow(u16string(1, c));
            const bool sayable =
                std::none_of(narrowed.begin(), narrowed.end(), [](char16_t n) { return n > u'~'; });
            if (sayable) {
                out += narrowed;
            } else if (!out.ends_with(u", ")) {
                out += u", ";  // a pause for what the voice cannot say
            }
        }
        // A blank never replaces lastNonBlank, so "ノ 1234" still sees ノ before the number.
        if (c != u' ') lastNonBlank = c;
        pos = next;
    }
    // Resolved after all text is written. Each ッ takes the character after it, or is deleted at
    // the end, before a blank or before another ッ. "ッッカ" first loses one ッ, then the other becomes
    // k, giving "kka".
    for (std::size_t at; (at = out.find(u'ッ')) != u16string::npos;) {
        const bool drop = at + 1 == out.size() || out[at + 1] == u' ' || out[at + 1] == u'ッ';
        if (drop) {
            out.erase(at, 1);
        } else {
            out[at] = out[at + 1];
        }
    }
    // Doubled commas are collapsed one at a time until none remain, so ",,," ends as ",".
    for (std::size_t at; (at = out.find(u",,")) != u16string::npos;) out.erase(at, 1);
    return out;
}

// Length is drawn from 0 to maxLength, so empty texts occur. The fixed seeds below make every run
// draw the same texts.
u16string randomText(std::mt19937& random, u16string_view alphabet, std::size_t maxLength) {
    u16string text;
    for (std::size_t n = random() % (maxLength + 1); n > 0; --n) text += alphabet[random() % alphabet.size()];
    return text;
}

// 20000 texts of up to 16 characters. They mix ASCII and full-width digits, brackets of both
// widths, every run separator, a tab and letters, so each context branch is reached.
TEST(LiteralRules, RewriteNumbersAgreesWithTheLiteralForm) {
    std::mt19937 random(11);
    constexpr u16string_view alphabet = u"1２0a日 (（.,-:\tZ";
    for (int round = 0; round < 20000; ++round) {
        const u16string text = randomText(random, alphabet, 16);
        SCOPED_TRACE("input: " + mirta7::testing::quoted(text));
        // ASSERT stops at the first disagreement, with the trace quoting the input that caused it.
        ASSERT_EQ(common::toUtf8(mirta7::rewriteNumbers(text)),
                  common::toUtf8(rewriteNumbersLiterally(text)));
    }
}

TEST(LiteralRules, KanaToEsperantoAgreesWithTheLiteralForm) {
    std::mt19937 random(13);
    // The alphabet holds small ッ, the bar, a pair, repetition marks, half-width kana with their
    // mark, a Unicode dash, named symbols, an accented letter and an unsayable symbol.
    constexpr u16string_view alphabet = u"1-.,a ッーシャ日ヴ？\"=`(、①ゃかゝヽヾデュ‐Γé〇ﾊﾟ☃";
    for (int round = 0; round < 20000; ++round) {
        const u16string text = randomText(random, alphabet, 16);
        SCOPED_TRACE("input: " + mirta7::testing::quoted(text));
        ASSERT_EQ(common::toUtf8(mirta7::kanaToEsperanto(text)),
                  common::toUtf8(kanaToEsperantoLiterally(text)));
    }
}

}  // namespace
