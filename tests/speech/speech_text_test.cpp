/*
 * Table-driven checks of the pure text rules that prepare a line for the speech engine: caret
 * notation and minus signs, cleaning for the command line, pauses and spelled capitals, cutting at
 * round brackets, and spelling letter by letter. Each table is looped with SCOPED_TRACE showing
 * the input as UTF-8, so a failing row names itself.
 */
#include "mirta7/speech/speech_text.h"

#include <gtest/gtest.h>

#include "common/utf.h"

namespace mirta7 {
namespace {

// One input and its expected output. Both are views into string literals, which outlive the
// constexpr tables built from them.
struct TextCase {
    std::u16string_view input;
    std::u16string_view expected;
};

// A caret after c, g, h, j, s or u, in either case, becomes x, and so does a tilde after u;
// anywhere else both stay. Lone hyphens are read as minuso, but a text holding "---" keeps every
// hyphen, and a hyphen inside a word stays.
TEST(CaretToX, RewritesCaretNotationAndReadsMinus) {
    constexpr TextCase kCases[] = {
        {u"c^u", u"cxu"},
        {u"C^G^H^J^S^U^", u"CxGxHxJxSxUx"},
        {u"au~to", u"auxto"},
        {u"U~", u"Ux"},
        {u"^a", u"^a"},    // a caret at the start stays
        {u"a^b", u"a^b"},  // after any other letter too
        {u"c^^", u"cx^"},  // the first caret counts as a letter for the second
        {u"x~", u"x~"},
        {u"2 - 1", u"2 minuso  1"},
        {u"-5", u" minuso 5"},
        {u"a --b", u"a minuso minuso b"},
        {u"a---b -c", u"a---b -c"},  // a text with "---" keeps every hyphen
        {u"a-b", u"a-b"},
        {u"", u""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.input));
        EXPECT_EQ(caretToX(c.input), c.expected);
    }
}

// Each of these texts is left with nothing once spaces, line breaks, tabs, double quotes and
// control characters are removed, so the result is nullopt and nothing is spoken.
TEST(CleanForSpeech, TextsThatSpeakNothing) {
    constexpr std::u16string_view kSilent[] = {u"",   u"    ",    u"\r\n", u"  \r\n ",
                                               u"\"", u" \" \" ", u"\t",   u"\x01"};
    for (auto text : kSilent) {
        SCOPED_TRACE(common::toUtf8(text));
        EXPECT_FALSE(cleanForSpeech(text, u"eo").has_value());
    }
}

// Cleaning trims the ends, doubles the space after a comma, adds a space after a semicolon and
// turns quotes into spaces. It rewrites carets unless the voice is en; an empty voice is handled
// like eo. Quotes are replaced after trimming, which is why "\"kato\"" keeps a space at each end.
TEST(CleanForSpeech, CleansForTheCommandLine) {
    struct Case {
        std::u16string_view text, voice, expected;
    };
    constexpr Case kCases[] = {
        {u"  kato  ", u"eo", u"kato"},
        {u"sed, ne", u"eo", u"sed,  ne"},
        {u"a;b", u"eo", u"a; b"},
        {u"a\"b", u"eo", u"a b"},
        {u"c^u", u"en", u"c^u"},
        {u"c^u", u"eo", u"cxu"},
        {u"c^u", u"", u"cxu"},
        {u"-5", u"en", u"5"},
        {u"-5", u"eo", u" minuso 5"},
        {u"a -- b", u"en", u"a    b"},
        {u"a---b -c", u"eo", u"a---b  c"},
        {u"\"kato\"", u"eo", u" kato "},
        {u"-", u"en", u""},  // something was there: the engine is still started
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.text) + " / " + common::toUtf8(c.voice));
        const auto cleaned = cleanForSpeech(c.text, c.voice);
        ASSERT_TRUE(cleaned.has_value());
        EXPECT_EQ(*cleaned, c.expected);
    }
}

// A run of two or three capitals with more text after it is spaced out; a longer run, a lone
// capital or a run at the end of the text stays. Two or more spaces become " , " and a tab becomes
// ", ", and a pause beside an existing comma collapses into one.
TEST(SpaceOutMixed, SpellsShortCapitalRunsAndMakesPauses) {
    constexpr TextCase kCases[] = {
        {u"UEA kaj", u"U E A kaj"}, {u"TV,", u"T V,"},     {u"A kaj", u"A kaj"},  // one capital stays
        {u"UNESKO x", u"UNESKO x"},                                               // four or more stay
        {u"la UEA", u"la UEA"},  // a run that ends the text stays
        {u"Bona", u"Bona"},         {u"a  b", u"a , b"},   {u"a     b", u"a , b"},
        {u"a\tb", u"a, b"},         {u"a, \tb", u"a,  b"},  // ", ," collapses to ", "
        {u"a , ,b", u"a , b"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.input));
        EXPECT_EQ(spaceOutMixed(c.input), c.expected);
    }
}

// Splits at ASCII round brackets into pieces flagged as bracketed, and as closed when the ')' was
// found. The bracket characters are dropped, while the spaces around them stay in the outer
// pieces.
TEST(MixedPieces, CutsAtRoundBrackets) {
    auto pieces = mixedPieces(u"bona (tre) libro");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, u"bona ");
    EXPECT_FALSE(pieces[0].bracketed);
    EXPECT_EQ(pieces[1].text, u"tre");
    EXPECT_TRUE(pieces[1].bracketed);
    EXPECT_TRUE(pieces[1].closed);
    EXPECT_EQ(pieces[2].text, u" libro");

    pieces = mixedPieces(u"vidu (p. 5");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, u"p. 5");
    EXPECT_TRUE(pieces[1].bracketed);
    EXPECT_FALSE(pieces[1].closed);

    // A ')' with no '(' before it does not cut the text either.
    pieces = mixedPieces(u"（全角） a) b");  // only ASCII brackets count
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_FALSE(pieces[0].bracketed);
}

// An initial space and comma start the spelling, and each letter is then preceded by a comma and
// three spaces. Caret and tilde are both named "hat", a space is named "space", and empty input
// gives empty output.
TEST(SpellText, SpellsLetterByLetter) {
    constexpr TextCase kCases[] = {
        {u"c^u", u" ,   c,   hat ,   u"},
        {u"s^ip", u" ,   s,   hat ,   i,   p"},
        {u"au~to", u" ,   a,   u,   hat ,   t,   o"},
        {u"a b", u" ,   a,   space ,   b"},
        {u"", u""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.input));
        EXPECT_EQ(spellText(c.input), c.expected);
    }
}

// Each two-unit " -" grows to eight code units, so 200000 pairs, 400000 units in all, must come
// out as 1600000.
TEST(CaretToX, HugeLineIsHandled) {
    std::u16string text;
    for (int i = 0; i < 200000; ++i) text += u" -";
    EXPECT_EQ(caretToX(text).size(), text.size() / 2 * 8);
}

}  // namespace
}  // namespace mirta7
