/*
 * Tests the two steps that turn typed text into a search. searchWord normalises the typed text
 * into a word, and makePattern splits that word into a key and a tail. keyMatches and the result
 * pages use that key and tail.
 */
#include "mirta7/dictionary/search_pattern.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace mirta7 {
namespace {

using testing::utf8;

// Per the cases: cx, sx, gx and "u~" become "^" notation, while a lone x and a capital X stay.
// Outer ASCII and ideographic spaces are trimmed, and inner ideographic spaces become ASCII.
// Full-width letters and stars become ASCII, kana become half-width katakana, kanji and case are
// kept, and prefix mode appends "*".
TEST(SearchWord, NormalisesTypedText) {
    const struct {
        std::u16string typed;
        bool prefix;
        std::u16string word;
    } cases[] = {
        {u"cxu", false, u"c^u"},
        {u"c^u", false, u"c^u"},
        {u"ｃｘｕ", false, u"c^u"},
        {u"sxangxi", false, u"s^ang^i"},
        {u"au~to", false, u"au^to"},
        {u"xu", false, u"xu"},
        {u"cXu", false, u"cXu"},
        {u"  bona  ", false, u"bona"},
        {u"\u3000bona\u3000", false, u"bona"},  // ideographic spaces are trimmed too
        {u"bo na", false, u"bo na"},
        {u"bo\u3000na", false, u"bo na"},
        {u"bon", true, u"bon*"},
        {u"", true, u"*"},
        {u"   ", false, u""},
        {u"＊ejo", false, u"*ejo"},
        {u"いぬ", false, u"ｲﾇ"},
        {u"ガラス", false, u"ｶﾞﾗｽ"},
        {u"犬", false, u"犬"},
        {u"Bona", false, u"Bona"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.typed) + (c.prefix ? " (prefix)" : ""));
        EXPECT_EQ(utf8(searchWord(c.typed, c.prefix)), utf8(c.word));
    }
}

// ';' stands for a form boundary. A word without stars becomes ";word;", a trailing star drops the
// closing ';', and a leading star drops the opening one. An inner star splits the word, so
// "mal*ejo" gives key ";mal" and tail "ejo;".
TEST(MakePattern, EveryShapeOfWord) {
    const struct {
        std::u16string word;
        SearchPattern pattern;
    } cases[] = {
        {u"*", {u"*", u""}},
        {u"c^u", {u";c^u;", u""}},
        {u"", {u";;", u""}},
        {u"bon*", {u";bon", u""}},
        {u"*ejo", {u"ejo;", u""}},
        {u"*ker*", {u"ker", u""}},
        {u"**", {u"", u""}},
        {u"*ab*cd", {u"ab", u"cd;"}},
        {u"**cd", {u"", u"cd;"}},
        {u"mal*ejo", {u";mal", u"ejo;"}},
        {u"ab*b", {u";ab", u"b;"}},
        // Stars the table does not name are plain characters.
        {u"*a*b*", {u"a*b", u""}},
        {u"*a*b*c", {u"a", u"b*c;"}},
        {u"ma*ejo*", {u";ma", u"ejo*;"}},
        {u"a*b*c", {u";a", u"b*c;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.word));
        const SearchPattern pattern = makePattern(c.word);
        EXPECT_EQ(utf8(pattern.key), utf8(c.pattern.key));
        EXPECT_EQ(utf8(pattern.tail), utf8(c.pattern.tail));
    }
}

}  // namespace
}  // namespace mirta7
