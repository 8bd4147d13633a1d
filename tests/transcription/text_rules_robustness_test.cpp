// Every rule answers for every text: odd characters, long texts and runs that stress the scans.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kana_to_esperanto.h"
#include "mirta7/transcription/numbers.h"

namespace {

// Repeats piece until there are at least length code units, then cuts to exactly length, so a
// two-unit piece may end half-way: repeated(u"シャ", 3) gives "シャシ".
std::u16string repeated(std::u16string_view piece, std::size_t length) {
    std::u16string out;
    while (out.size() < length) out += piece;
    out.resize(length);
    return out;
}

// Each text aims at one edge: empty input, a zero unit, lone or reversed surrogates, unbalanced
// brackets, marks with nothing before them, and 100000-unit runs long enough to stress each scan.
std::vector<std::u16string> awkwardTexts() {
    constexpr std::size_t kLong = 100000;
    return {
        u"",
        std::u16string(1, u'\0'),
        u"\xD800",
        u"\xDC00\xD800",
        u"\uFFFD\uFFFD1\uFFFD",
        u"ー",
        u"ーッ1ー",
        u"((([[【「『《",
        u"】】)))」]",
        u"((1)2(3(4)))",
        u"========",
        u"=======1",
        u"1-",
        u"1.",
        u"1:",
        u"1,",
        u"-",
        u"？",
        repeated(u"ッ", kLong),
        repeated(u"ー", kLong),
        repeated(u"1", kLong),
        repeated(u"1a", kLong),
        repeated(u"1 ", kLong),
        repeated(u"1 ア", kLong),
        repeated(u"a 1 ", kLong),
        repeated(u"(", kLong) + u"1",
        u"1" + repeated(u" ", kLong) + u"ア",
        u"a1" + repeated(u".", kLong),
        repeated(u"=", kLong),
        repeated(u"シャ", kLong) + u"シ",
        repeated(u"\uFFFD", kLong),
        repeated(u"\xD800", kLong),
        repeated(u"①、", kLong),
        repeated(u"１２３", kLong),
        repeated(u"abc日本123,45-6.7:8 ", kLong),
    };
}

// Only the first 12 code units are shown, so a 100000-unit input keeps the trace short; substr
// takes a shorter text whole.
std::string shown(const std::u16string& text) {
    return "input of " + std::to_string(text.size()) + " characters: \"" +
           common::toUtf8(std::u16string_view(text).substr(0, 12)) + "\"";
}

TEST(TextRulesRobustness, ClassifiersStayInRange) {
    for (const auto& text : awkwardTexts()) {
        SCOPED_TRACE(shown(text));
        EXPECT_GE(mirta7::textKind(text), 0);
        EXPECT_LE(mirta7::textKind(text), 3);
        EXPECT_LE(unsigned(mirta7::firstKind(text)), 2u);
        EXPECT_LE(unsigned(mirta7::lastKind(text)), 2u);
        EXPECT_LE(unsigned(mirta7::charClass(text, mirta7::kFirstChar)), 4u);
        EXPECT_LE(unsigned(mirta7::charClass(text, mirta7::kLastChar)), 4u);
    }
}

TEST(TextRulesRobustness, NumberRulesAnswerEveryText) {
    for (const auto& text : awkwardTexts()) {
        SCOPED_TRACE(shown(text));
        const std::u16string rewritten = mirta7::rewriteNumbers(text);
        // A text with neither ASCII nor full-width digits must come back from rewriteNumbers
        // unchanged.
        if (text.find_first_of(u"0123456789０１２３４５６７８９") == std::u16string::npos) {
            EXPECT_EQ(rewritten, text);
        }
        // Whatever the text, readNumber's result must end in " ,"; max(size, 2) - 2 keeps the
        // substr start in range, so a result shorter than two units fails the comparison and does
        // not throw.
        EXPECT_EQ(
            mirta7::readNumber(text).substr(std::max<std::size_t>(mirta7::readNumber(text).size(), 2) - 2),
            u" ,");
        // The kanji form may be no longer than the input, or than 15 units when the input is
        // shorter.
        EXPECT_LE(mirta7::kanjiNumber(text).size(), std::max<std::size_t>(text.size(), 15));
    }
}

TEST(TextRulesRobustness, KanaSpellingLeavesNoDoublingMarkAndNoDoubleComma) {
    for (const auto& text : awkwardTexts()) {
        SCOPED_TRACE(shown(text));
        const std::u16string written = mirta7::kanaToEsperanto(text);
        EXPECT_EQ(written.find(u'ッ'), std::u16string::npos);
        EXPECT_EQ(written.find(u",,"), std::u16string::npos);
        // Spelling the output of rewriteNumbers must not produce a double comma either.
        const std::u16string chained = mirta7::kanaToEsperanto(mirta7::rewriteNumbers(text));
        EXPECT_EQ(chained.find(u",,"), std::u16string::npos);
    }
}

}  // namespace
