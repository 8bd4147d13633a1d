/*
 * Tests the scanning helpers of the reading. cutUtterances splits a text into utterances for the
 * Mixed or the Plain loop, chooseLoop picks the loop from the start of the text, and letterClass
 * sorts one UTF-16 unit into class 0, 1 or 2. Each test runs a table of cases in a loop, and
 * SCOPED_TRACE names the case that fails.
 */
#include "mirta7/reading/utterance_scan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/utf.h"
#include "mirta7/reading/letter_class.h"

namespace mirta7 {
namespace {

using ::testing::ElementsAreArray;

// Builds the long inputs. Zero or a negative count gives an empty string.
std::u16string repeat(std::u16string_view piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// In every case below, the expected utterances joined in order give back the input text, so a cut
// only moves a border and never drops or adds characters.
struct ScanCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> utterances;
};

TEST(MixedUtterances, CutsLinesAndLongClauses) {
    // Twenty of these make 400 characters. Gathering 150 reaches into the eighth clause, so the
    // cut falls after the blank that ends the seventh, at 140. That gives pieces of 140, 140 and
    // 120 plus the CR.
    const std::u16string clause = u"abcdefghijklmnopqr, ";  // 20 characters, a comma and a blank
    // A hundred full-width letters are past the 80 after which the full-width comma cuts. In the
    // early-comma case that comma sits at index 1, so there is no cut there, and the 203
    // characters before the CR stay whole because they hold no ASCII comma and blank.
    const std::u16string wide = repeat(u"あ", 100);
    const ScanCase cases[] = {
        {"each line with its CR; the next begins with the LF",
         u"kato:猫\r\nhundo:犬\r\n",
         {u"kato:猫\r", u"\nhundo:犬\r", u"\n"}},
        {"blank lines are utterances of their own",
         u"a:1\r\n\r\nb:2\r\n",
         {u"a:1\r", u"\n\r", u"\nb:2\r", u"\n"}},
        {"a last line without a line break", u"a:1\r\nb", {u"a:1\r", u"\nb"}},
        {"a long line is cut after the blank of the last comma once 150 are gathered",
         repeat(clause, 20) + u"\r\n",
         {repeat(clause, 7), repeat(clause, 7), repeat(clause, 6) + u"\r", u"\n"}},
        {"the full-width comma is a cut once 80 are gathered, and ends the utterance",
         wide + u"，" + wide + u"\r\n",
         {wide + u"，", wide + u"\r", u"\n"}},
        {"a full-width comma early in the line is no cut",
         u"い，" + wide + wide + u"\r\n",
         {u"い，" + wide + wide + u"\r", u"\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(cutUtterances(c.text, ReadingLoop::Mixed), ElementsAreArray(c.utterances));
    }
}

TEST(PlainUtterances, CutsSentences) {
    // The same 20-character clause: ten of them, 200 characters, are cut into seven and three
    // clauses, as in the mixed loop. A sentence ends after '.', '?', '!' or ':' followed by a
    // blank, and the blank stays with it.
    const std::u16string clause = u"abcdefghijklmnopqr, ";
    const ScanCase cases[] = {
        {"Dr. is no sentence end", u"Dr. Smith came. He sat.", {u"Dr. Smith came. ", u"He sat."}},
        {"Mr. is no sentence end", u"Mr. Smith came. He sat.", {u"Mr. Smith came. ", u"He sat."}},
        {"question, exclamation and colon", u"Who? Me! Note: yes", {u"Who? ", u"Me! ", u"Note: ", u"yes"}},
        {"a sign not followed by a blank goes on", u"3.5 and a:b end.", {u"3.5 and a:b end."}},
        {"a sentence runs on across a single line break",
         u"One line\r\nand the next. Done",
         {u"One line\r\nand the next. ", u"Done"}},
        {"the last sentence of a paragraph takes the blank line",
         u"Title words\r\n\r\nBody. More",
         {u"Title words\r\n\r\n", u"Body. ", u"More"}},
        {"a full stop before the line break ends the sentence there",
         u"End.\r\n\r\nNext.",
         {u"End.\r", u"\n\r\nNext."}},
        {"a long sentence is cut at the last clause comma",
         repeat(clause, 10),
         {repeat(clause, 7), repeat(clause, 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(cutUtterances(c.text, ReadingLoop::Plain), ElementsAreArray(c.utterances));
    }
}

TEST(ChooseLoop, JapaneseBeforeThePageEndMarkChoosesTheMixedLoop) {
    // Eleven characters times ten, so a page-end mark placed after this starts at index 110,
    // beyond the 100 that are looked at. In the "within 100" case the mark starts at index 9.
    const std::u16string ascii100 = repeat(u"abcd:efgh\r\n", 10);  // 110 characters
    const struct {
        const char* name;
        std::u16string text;
        ReadingLoop loop;
    } cases[] = {
        {"Japanese", u"kato:猫\r\n", ReadingLoop::Mixed},
        {"ASCII", u"Hello.\r\n", ReadingLoop::Plain},
        {"the ideographic space alone is not Japanese", u"a\u3000b\r\n", ReadingLoop::Plain},
        {"the page-end mark beyond 100 characters is not looked at", ascii100 + u" ( 続く ) \r\n",
         ReadingLoop::Plain},
        {"the page-end mark within 100 characters is", u"abc:def\r\n ( 続く ) \r\n", ReadingLoop::Mixed},
        {"Japanese after the mark is not looked at either", ascii100 + u" ( 続く ) 猫", ReadingLoop::Plain},
        {"Japanese before the mark is", u"猫" + ascii100 + u" ( 続く ) ", ReadingLoop::Mixed},
        {"an empty text", u"", ReadingLoop::Plain},
    };
    // The ideographic space is class 0 for letterClass, yet it alone still gives Plain here, so
    // chooseLoop is not the same as "any class-0 unit".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseLoop(c.text), c.loop);
    }
}

// The classes do not follow ASCII blocks: '[', '`' and '~' share class 1 with letters, while '@',
// '{', '|' and '}' share class 2 with digits, the blank and CR. DEL, kana and the ideographic
// space are 0.
TEST(LetterClass, SplitsLatinNeutralAndJapanese) {
    const struct {
        char16_t c;
        int expected;
    } cases[] = {
        {u'A', 1}, {u'z', 1}, {u'[', 1}, {u'`', 1}, {u'~', 1},  {u'0', 2},    {u'9', 2},  {u' ', 2},
        {u'@', 2}, {u'{', 2}, {u'|', 2}, {u'}', 2}, {u'\r', 2}, {u'\x7f', 0}, {u'あ', 0}, {u'\u3000', 0},
    };
    for (const auto& c : cases) {
        // Traced by code unit number, because a char16_t does not print readably.
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(letterClass(c.c), c.expected);
    }
}

}  // namespace
}  // namespace mirta7
