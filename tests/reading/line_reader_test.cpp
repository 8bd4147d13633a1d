/*
 * Tests line-by-line reading of a result box on the ReadingTest fixture. F2 and F5 step down and
 * F3 and F6 step up; F2 and F3 speak headword and gloss, while F5 and F6 speak the headword only.
 * Each press selects a line, moves downPos and upPos in the shared state, and sets the spell word.
 * speakLine splits one line between the voices and the converter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mirta7/speech/voices.h"
#include "reading_fakes.h"

namespace mirta7::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A result page: an entry, a blank line, an entry, the page-end mark.
//   0 "kato:猫\r\n"   8 "\r\n"   10 "hundo:犬\r\n"   19 " ( 続く ) \r\n"   29 end
const std::u16string kPage = u"kato:猫\r\n\r\nhundo:犬\r\n ( 続く ) \r\n";

using Key = ReadingTest::Key;

// A Step is one key press and what must follow it: the selection as start and length, both line
// positions, and the utterances in order.
struct Step {
    Key key;
    std::pair<int, int> selection;
    int downPos;
    int upPos;
    std::vector<Spoken> spoken;
};

TEST_F(ReadingTest, FunctionKeysStepThroughTheLines) {
    const Spoken neko = said(u"neko");
    const Spoken inu = said(u"inu");
    const Spoken top{u" sentoo desu.", u"eo", false, true};
    // The blank line after kato is inside kato's selection (0, 10), so no key stops on it. At the
    // top F3 speaks only the notice, and past the page end F2 repeats the last line.
    const Step steps[] = {
        {Key::F2, {0, 10}, 10, 0, {said(u"kato"), neko}},
        {Key::F2, {10, 9}, 19, 10, {said(u"hundo"), inu}},
        {Key::F3, {0, 10}, 10, 0, {said(u"kato"), neko}},
        {Key::F2, {10, 9}, 19, 10, {said(u"hundo"), inu}},
        {Key::F2, {19, 10}, 29, 19, {said(u"cuzuku.")}},
        {Key::F2, {19, 10}, 29, 19, {said(u"cuzuku.")}},
        {Key::F6, {10, 9}, 19, 10, {said(u"hundo")}},
        {Key::F6, {0, 10}, 10, 0, {said(u"kato")}},
        {Key::F3, {0, 10}, 10, 0, {top}},
        {Key::F5, {10, 9}, 19, 10, {said(u"hundo")}},
    };
    show(kPage);
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        spoken.clear();
        press(s.key);
        EXPECT_EQ(view.selection(), s.selection);
        EXPECT_EQ(state.downPos, s.downPos);
        EXPECT_EQ(state.upPos, s.upPos);
        EXPECT_THAT(spoken, ElementsAreArray(s.spoken));
    }
    // The last line spoken sets the spell word, even when only its headword was read.
    EXPECT_EQ(speech.spellWord, u"hundo");
}

TEST_F(ReadingTest, ALastLineWithoutALineBreakIsReadToTheEnd) {
    show(u"a:unu\r\nb:du");
    pressF5();
    pressF5();
    // The last line has no CR LF, so its selection runs to the end of the text (7 + 4 = 11), which
    // also becomes downPos.
    EXPECT_EQ(view.selection(), std::make_pair(7, 4));
    EXPECT_EQ(state.downPos, 11);
    pressF5();
    EXPECT_EQ(view.selection(), std::make_pair(7, 4)) << "past the end: the last line again";
    EXPECT_THAT(spoken, ElementsAreArray({said(u"a"), said(u"b"), said(u"b")}));
}

TEST_F(ReadingTest, AnEmptyBoxSpeaksNothing) {
    show(u"");
    pressF2();
    pressF3();
    EXPECT_THAT(spoken, ElementsAreArray({Spoken{u" sentoo desu.", u"eo", false, true}}));
}

TEST_F(ReadingTest, AfterAStopInALineF2ReadsTheRestOfThatLine) {
    show(kPage);
    view.select(13, 3);
    reading.stop();
    // stop collapses the selection to its start. F2 then resumes at 13, inside hundo, reads the
    // remaining "do" and the gloss, and sets upPos to 13.
    EXPECT_EQ(view.selection(), std::make_pair(13, 0));
    EXPECT_EQ(speech.stopFlag, kStopped);
    pressF2();
    EXPECT_EQ(view.selection(), std::make_pair(13, 6));
    EXPECT_THAT(spoken, ElementsAreArray({said(u"do"), said(u"inu")}));
    EXPECT_EQ(state.downPos, 19);
    EXPECT_EQ(state.upPos, 13);
}

TEST_F(ReadingTest, AColonInTheGlossOfASelectedLineMakesNoSecondHeadword) {
    show(u"bonvolu:猫 {noto: bonvolu sidig^i}\r\n");
    pressF2();
    // Only the first colon splits headword from gloss, so "noto:" inside the gloss starts no
    // second headword.
    EXPECT_THAT(spoken, ElementsAreArray({said(u"bonvolu"), said(u"neko ")})) << "the brace group is dropped";
    EXPECT_EQ(speech.spellWord, u"bonvolu");
}

TEST_F(ReadingTest, SpeakLineSplitsHeadwordLatinAndJapanese) {
    const struct {
        const char* name;
        std::u16string text;
        std::u16string voice;
        std::vector<Spoken> spoken;
        std::u16string spellWord;
    } cases[] = {
        {"headword with eo, gloss transcribed", u"kato:猫", u"eo", {said(u"kato"), said(u"neko")}, u"kato"},
        {"caret notation of the headword",
         u"c^evalo:犬",
         u"eo",
         {said(u"cxevalo"), said(u"inu")},
         u"c^evalo"},
        {"a short Latin run with English, then Japanese",
         u"CD の",
         u"",
         {said(u"C D , ", u"en"), said(u"no")},
         u""},
        {"a long Latin run with Esperanto", u"の Esperanto", u"", {said(u"no , "), said(u"Esperanto")}, u""},
        {"Japanese before a colon is gloss (the rest of a long line), not a headword",
         u"猫 {noto: abc}",
         u"",
         {said(u"neko")},
         u""},
        {"Latin alone goes to the Latin speaker with the voice",
         u"UEA kaj libro",
         u"",
         {said(u"U E A kaj libro", u"")},
         u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spoken.clear();
        speech.spellWord.clear();
        // Runs of capitals are spoken letter by letter, so CD becomes C D and UEA becomes U E A.
        // The spell word is set only when the line has a headword.
        reading.speakLine(c.text, {c.voice});
        EXPECT_THAT(spoken, ElementsAreArray(c.spoken));
        EXPECT_EQ(speech.spellWord, c.spellWord);
    }
}

TEST_F(ReadingTest, SpeakLineReadsNroAsNumeroForEsperantoOnly) {
    reading.speakLine(u"n-ro 5の", kEsperantoVoice);
    ASSERT_EQ(converter.inputs.size(), 1u);
    // The check reads the converter's input, so it holds whatever the transcription does
    // afterwards.
    EXPECT_NE(converter.inputs[0].find(u"numero"), std::u16string::npos);
    reading.speakLine(u"n-ro 5の", {});
    ASSERT_EQ(converter.inputs.size(), 2u);
    EXPECT_EQ(converter.inputs[1].find(u"numero"), std::u16string::npos);
}

}  // namespace
}  // namespace mirta7::testing
