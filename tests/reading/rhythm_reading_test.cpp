// Where the reading places its pauses: commas between the pieces of a line, full stops between lines,
// sentences and headwords; a stop during a pause ends the reading there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reading_fakes.h"

namespace mirta7::testing {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const Spoken kComma = said(u"|,");
const Spoken kFullStop = said(u"|.");

// The clock stands still, so every pause is waited in full and shows in the log of what was spoken.
class RhythmReadingTest : public ReadingTest {
  protected:
    RhythmReadingTest() {
        speaker.setClock([] { return std::chrono::steady_clock::time_point{}; });
        runner.duringPause = [this](int ms) {
            spoken.push_back(ms == pauseMs(Pause::Comma, speech.speechRate) ? kComma : kFullStop);
            if (onPause) onPause();
        };
    }
    std::function<void()> onPause;
};

TEST_F(RhythmReadingTest, TheMixedLoopPausesLikeCommasAndFullStops) {
    show(u"kato:猫\r\nhundo:犬, 猫\r\n ( 続く ) \r\n");
    reading.readAloud();
    // The page-end mark's own text is the transcription's business; a full stop comes before it.
    EXPECT_THAT(spoken, ElementsAre(said(u"kato"), kComma, said(u"neko"), kFullStop, said(u"hundo"), kComma,
                                    said(u"inu,  neko"), kFullStop, _));
}

TEST_F(RhythmReadingTest, ALongLineCutAtACommaGoesOnAfterAComma) {
    std::u16string longLine = u"a:";
    for (int i = 0; i < 40; ++i) longLine += u"猫猫, ";
    show(longLine + u"\r\n");
    reading.readAloud();
    ASSERT_GT(runner.records.size(), 2u);
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), kFullStop), 0);
}

TEST_F(RhythmReadingTest, ThePlainLoopPausesBetweenSentencesAndBrackets) {
    show(u"Unu (du) tri. Kvar.\r\n");
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({said(u"Unu", u""), kComma, said(u"du)", u"", true), kComma,
                                          said(u"tri.", u""), kFullStop, said(u"Kvar.", u"")}));
}

TEST_F(RhythmReadingTest, FunctionKeysPressedOneAfterTheOtherKeepAFullStopBetweenLines) {
    show(u"kato:猫\r\nhundo:犬\r\n");
    pressF5();
    pressF5();
    pressF2();
    EXPECT_THAT(spoken, ElementsAreArray({said(u"kato"), kFullStop, said(u"hundo"), kFullStop, said(u"hundo"),
                                          kComma, said(u"inu")}));
}

TEST_F(RhythmReadingTest, AStopDuringAPauseEndsTheReadingThere) {
    show(u"kato:猫\r\nhundo:犬\r\n");
    onPause = [this] {
        onPause = nullptr;
        reading.stop();
    };
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({said(u"kato"), kComma}));
    EXPECT_EQ(runner.stopCount, 2);  // the read button's cut, then the stop
    EXPECT_EQ(state.downPos, 0);
}

}  // namespace
}  // namespace mirta7::testing
