/*
 * Checks the character classifiers. textKind sums one flag for ASCII letters and one for non-ASCII
 * characters. firstKind and lastKind report the kind of the first or last character that counts.
 * charClass sorts the character at one edge into the classes 0 to 4. Each table is looped with a
 * trace showing the input, and for charClass also which edge was read.
 */
#include "mirta7/transcription/char_class.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_cases.h"

namespace {

// A text and the kind expected for it. 0 means neither flag, 1 a non-ASCII character (0x7F and
// lone surrogates included), 2 an ASCII letter or square bracket, and 3 both.
struct KindCase {
    std::u16string text;
    int kind;
};

// Prefixes the quoted UTF-8 form of the input for SCOPED_TRACE; a lone surrogate shows as U+FFFD.
std::string shown(std::u16string_view text) { return "input: " + mirta7::testing::quoted(text); }

// Digits, spaces, hyphens and "{|}~" add nothing, so "123-45" gives 0, while U+3000 and U+FFFD
// count as non-ASCII.
TEST(TextKind, SumsLatinAndNonAsciiFlags) {
    const KindCase cases[] = {
        {u"", 0},        {u"   ", 0},    {u"123-45", 0}, {u"日本", 1},      {u"abc", 2},
        {u"abc日本", 3}, {u"[1]", 2},    {u"\x7f", 1},   {u"{|}~", 0},      {u"\u3000", 1},
        {u"\uFFFD", 1},  {u"\xD800", 1}, {u" a ", 2},    {u"1 \u65E5 ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(mirta7::textKind(c.text), c.kind);
    }
}

// Leading spaces, tabs, brackets and punctuation are skipped, but a line break ends the search
// with 0, so "(\nabc" gives 0 even though a letter follows. A digit gives 1 here, as "(1)" shows.
TEST(FirstKind, LooksThroughSpacesBracketsAndStops) {
    const KindCase cases[] = {
        {u" (abc", 2},  {u"(1)", 1},  {u". ", 0},      {u"(\nabc", 0}, {u" \rx", 0},   {u"", 0},
        {u"\t,.)x", 2}, {u"日本", 1}, {u"\u3000a", 1}, {u"[", 2},      {u"\xDC00", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(mirta7::firstKind(c.text), c.kind);
    }
}

// Scans from the end: trailing punctuation, brackets, tabs and spaces are passed over, so "日 b\t "
// gives 2, and text made only of stops gives 0. A final digit gives 1, as in "a 1".
TEST(LastKind, LooksThroughSpacesBracketsAndStops) {
    const KindCase cases[] = {
        {u"日本.", 1}, {u"abc),", 2}, {u"...", 0}, {u"", 0}, {u"abc\n", 1}, {u"a 1", 1}, {u"日 b\t ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(mirta7::lastKind(c.text), c.kind);
    }
}

// A text, which edge to classify (kFirstChar or kLastChar), and the class expected.
struct ClassCase {
    std::u16string text;
    int edge;
    int cls;
};

// The plain classes are 1 hiragana, 2 kanji, 3 ASCII letters and digits, 4 katakana, and 0
// anything else. Some punctuation, the space, the long vowel mark and the square brackets get a
// different class depending on which edge is read.
TEST(CharClass, ClassifiesTheEdgeCharacter) {
    using mirta7::kFirstChar;
    using mirta7::kLastChar;
    const ClassCase cases[] = {
        // hiragana, kanji, ASCII letters and digits, katakana
        {u"学生は", kLastChar, 1},
        {u"私", kLastChar, 2},
        {u"ABC", kLastChar, 3},
        {u"カナ", kLastChar, 4},
        {u"あ", kFirstChar, 1},
        {u"ん", kLastChar, 1},
        {u"0", kFirstChar, 3},
        {u"z", kLastChar, 3},
        {u"ア", kFirstChar, 4},
        {u"ン", kFirstChar, 4},
        {u"亜", kFirstChar, 2},
        // bracket-like characters count only at their own edge
        {u"「", kLastChar, 0},
        {u"「あ", kFirstChar, 4},
        {u"、", kFirstChar, 4},
        {u"、", kLastChar, 0},
        {u"！", kFirstChar, 0},
        {u"あ)", kLastChar, 4},
        {u"あ(", kLastChar, 0},
        {u")", kFirstChar, 0},
        {u"ー", kLastChar, 4},
        {u"ー", kFirstChar, 0},
        {u" ", kFirstChar, 4},
        {u" ", kLastChar, 4},
        {u"]", kLastChar, 4},
        {u"]", kFirstChar, 3},
        {u"[", kFirstChar, 4},
        {u"[", kLastChar, 3},
        // by code page: half-width kana and the controls TAB to SI sort after the kanji threshold
        {u"ｱ", kFirstChar, 2},
        {u"｡", kFirstChar, 2},
        {u"\t", kFirstChar, 2},
        {u"\n", kLastChar, 2},
        {u"\r", kFirstChar, 2},
        {u"\x0E", kFirstChar, 2},
        {u"\x0F", kFirstChar, 2},
        {u"\x08", kFirstChar, 0},
        {u"/", kFirstChar, 0},
        {u"~", kFirstChar, 0},
        {u"\x7f", kFirstChar, 0},
        {std::u16string(1, u'\0'), kFirstChar, 0},
        {u"\u3000", kFirstChar, 0},
        {u"①", kFirstChar, 0},
        {u"α", kFirstChar, 0},
        {u"Ж", kFirstChar, 0},
        {u"ぁ", kFirstChar, 0},
        {u"ァ", kFirstChar, 0},
        {u"ヴ", kFirstChar, 0},
        {u"ヶ", kFirstChar, 0},
        {u"々", kFirstChar, 0},
        {u"Ａ", kFirstChar, 0},
        {u"１", kFirstChar, 0},
        // outside the code page counts as "?"
        {u"\uFFFD", kFirstChar, 0},
        {u"\xD800", kLastChar, 0},
        {u"\U0001F600", kFirstChar, 0},
        {u"", kFirstChar, 0},
        {u"", kLastChar, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text) + (c.edge == kLastChar ? " last" : " first"));
        EXPECT_EQ(mirta7::charClass(c.text, c.edge), c.cls);
    }
}

// Every edge value except 0 reads the first character, and 0 reads the last, so "あ私" gives 1 for 7
// and for -1 but 2 for 0.
TEST(CharClass, AnyEdgeButZeroMeansTheFirstCharacter) {
    EXPECT_EQ(mirta7::charClass(u"あ私", 7), 1);
    EXPECT_EQ(mirta7::charClass(u"あ私", -1), 1);
    EXPECT_EQ(mirta7::charClass(u"あ私", 0), 2);
}

}  // namespace
