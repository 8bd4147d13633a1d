/*
 * Tests readAloud. It reads the box from the caret to the end one utterance at a time,
 * highlighting each, and puts the caret back at the top when done. during() runs a callback while
 * a given word is being spoken, so the tests show how stop, spell, a function key, a second click
 * and a new search interleave with a reading. They also check where the caret and line positions
 * end up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mirta7/speech/speech_actions.h"
#include "reading_fakes.h"

namespace mirta7::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Utterances of the mixed loop: 0 "kato:猫\r", 7 "\nhundo:犬\r", 16 "\n"; 17 characters.
const std::u16string kPage = u"kato:猫\r\nhundo:犬\r\n";
using Selection = std::pair<int, int>;

class ReadAloudTest : public ReadingTest {
  protected:
    const Spoken kato = said(u"kato");
    const Spoken neko = said(u"neko");
    const Spoken hundo = said(u"hundo");
    const Spoken inu = said(u"inu");
    // The caret is the view's selection; (0, 0) is an empty selection at the top.
    Selection caret() const { return view.selection(); }
};

TEST_F(ReadAloudTest, ReadsEveryLineHighlightedAndPutsTheCaretAtTheTop) {
    show(kPage);
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({kato, neko, hundo, inu}));
    // The last utterance is the lone trailing LF, which is highlighted though nothing is spoken
    // for it.
    EXPECT_THAT(view.selections, ElementsAreArray({Selection{0, 7}, Selection{7, 9}, Selection{16, 1}}));
    EXPECT_EQ(caret(), Selection(0, 0));
    EXPECT_FALSE(state.readingBusy);
}

TEST_F(ReadAloudTest, StartsAtTheCaret) {
    show(kPage, 2);
    reading.readAloud();
    // From caret 2 the first utterance starts at "to:猫", so only the end of the headword is said.
    EXPECT_THAT(spoken, ElementsAreArray({said(u"to"), neko, hundo, inu}));
}

TEST_F(ReadAloudTest, AtTheEndReadsNothingAndTheNextClickStartsAtTheTop) {
    // 17 is the text's length, so nothing is left to read; the caret goes to the top and the next
    // click reads everything.
    show(kPage, 17);
    reading.readAloud();
    EXPECT_THAT(spoken, IsEmpty());
    EXPECT_EQ(caret(), Selection(0, 0));
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({kato, neko, hundo, inu}));
}

TEST_F(ReadAloudTest, AnEmptyTextReadsNothing) {
    show(u"");
    reading.readAloud();
    EXPECT_THAT(spoken, IsEmpty());
    EXPECT_EQ(caret(), Selection(0, 0));
}

TEST_F(ReadAloudTest, StopEndsTheReadingAndF2GoesOnFromTheInterruptedUtterance) {
    show(kPage);
    during(u"hundo", [&] { reading.stop(); });
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({kato, neko, hundo}));
    EXPECT_EQ(caret(), Selection(7, 0)) << "the start of the interrupted utterance";
    EXPECT_EQ(state.downPos, 7);
    // Both positions go to the start of the interrupted utterance, so F2 reads that line in full.
    EXPECT_EQ(state.upPos, 7);
    EXPECT_FALSE(state.readingBusy);

    spoken.clear();
    pressF2();
    EXPECT_EQ(caret(), Selection(7, 10));
    EXPECT_THAT(spoken, ElementsAreArray({hundo, inu}));
}

TEST_F(ReadAloudTest, SpellDuringAReadingSpellsTheLastHeadwordAndTheReadingGoesOn) {
    show(kPage);
    during(u"neko", [&] { spellClick(speaker, view); });
    reading.readAloud();
    EXPECT_THAT(spoken,
                ElementsAreArray({kato, neko, kato, said(u",    k,    a,    t,    o", u"en"), hundo, inu}));
    EXPECT_EQ(runner.stopCount, 2) << "the click cut the piece short";
}

TEST_F(ReadAloudTest, AFunctionKeyDuringAReadingSpeaksItsLineInTheMiddle) {
    show(kPage);
    during(u"kato", [&] { pressF2(); });
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({kato, kato, neko, neko, hundo, inu}));
    // F2 moves downPos to the end of kato's line (8) while the reading keeps its own place and
    // goes on with hundo.
    EXPECT_EQ(state.downPos, 8);
    EXPECT_EQ(caret(), Selection(0, 0));
}

TEST_F(ReadAloudTest, AStopDuringAFunctionKeyInsideAReadingEndsBoth) {
    show(kPage);
    during(u"kato", [&] {
        // This stop fires inside F2's own speech, and it ends both F2 and the outer reading.
        during(u"neko", [&] { reading.stop(); });
        pressF2();
    });
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({kato, kato, neko}));
    EXPECT_EQ(caret(), Selection(0, 0)) << "the start of the line F2 highlighted";
    EXPECT_FALSE(state.readingBusy);
}

TEST_F(ReadAloudTest, TheReadButtonDuringAReadingOnlyCutsThePieceShort) {
    show(kPage);
    during(u"kato", [&] { reading.readAloud(); });
    reading.readAloud();
    // The inner click only cuts kato short, and the outer reading goes on without repeating it.
    EXPECT_THAT(spoken, ElementsAreArray({kato, neko, hundo, inu}));
    EXPECT_EQ(runner.stopCount, 2);
    EXPECT_THAT(view.selections, ElementsAreArray({Selection{0, 7}, Selection{7, 9}, Selection{16, 1}}));
}

TEST_F(ReadAloudTest, ANewSearchDuringAReadingIsReadOnFromTheSamePosition) {
    show(kPage);
    during(u"neko", [&] {
        // The search fills the box, resets the line positions and raises pageShown (auto-read).
        view.setText(u"a:1\r\nbona:良い\r\n");
        state.downPos = state.upPos = 0;
        speech.spellWord.clear();
        reading.readAloud();
    });
    converter.table[u"良い"] = u"ヨイ";
    reading.readAloud();
    // The outer reading resumes at its old offset 7 in the new text. That offset falls inside
    // "bona", so it speaks "na" and the gloss, and "na" becomes the spell word.
    EXPECT_THAT(spoken, ElementsAreArray({kato, neko, said(u"na"), said(u"joi")}));
    EXPECT_EQ(speech.spellWord, u"na");
}

TEST_F(ReadAloudTest, StopDuringAPlainReadingSpeaksNoMore) {
    show(u"One. Two. Three.");
    during(u"Two", [&] { reading.stop(); });
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({said(u"One.", u""), said(u"Two.", u"")}));
    // Text without line breaks is read sentence by sentence. The stop during Two ends the reading
    // and leaves the caret at that sentence's start, 5.
    EXPECT_EQ(caret(), Selection(5, 0));
}

}  // namespace
}  // namespace mirta7::testing
