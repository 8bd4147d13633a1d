// The pauses between utterances: their lengths by speed, and where the speaker keeps them.

#include "mirta7/speech/rhythm.h"

#include <gtest/gtest.h>

#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/speech/speech_actions.h"

namespace mirta7 {
namespace {

using namespace std::chrono_literals;

TEST(PauseLength, ScalesWithTheSpeedAndStaysSane) {
    // Slower speech pauses longer; a full stop is longer than a comma at every speed of the menu.
    int previousComma = 100000;
    int previousSentence = 100000;
    for (const char16_t* rate : {u"140", u"150", u"160", u"170", u"175", u"180"}) {
        SCOPED_TRACE(std::string(rate, rate + 3));
        const int comma = pauseMs(Pause::Comma, rate);
        const int sentence = pauseMs(Pause::Sentence, rate);
        EXPECT_GT(comma, 0);
        EXPECT_GT(sentence, comma * 3 / 2);
        EXPECT_LT(comma, previousComma);
        EXPECT_LT(sentence, previousSentence);
        previousComma = comma;
        previousSentence = sentence;
    }
    // What the settings file may hold: nothing or garbage is the default speed; the extremes stay bounded.
    for (const char16_t* rate : {u"", u"abc", u"0", u"-40"}) {
        EXPECT_EQ(pauseMs(Pause::Sentence, rate), pauseMs(Pause::Sentence, u"175"));
    }
    EXPECT_EQ(pauseMs(Pause::Comma, u"99999999999"), 0);
    EXPECT_LE(pauseMs(Pause::Sentence, u"1"), 1000);
}

// The speaker with a clock that only moves when the test says so, and a log of utterances and pauses.
class RhythmTest : public ::testing::Test {
  protected:
    RhythmTest() {
        state.espeakPath = "espeak-ng";
        speaker.setClock([this] { return now; });
        speaker.setUtteranceObserver([this](const Utterance& u) { log.push_back(u.text); });
        runner.duringPause = [this](int ms) {
            log.push_back(u"|" + std::u16string(ms == comma ? u"," : u"."));
        };
    }

    class NoView final : public ResultView {
      public:
        std::u16string text() const override { return {}; }
        void setText(const std::u16string&) override {}
        int selectionStart() const override { return 0; }
        int selectionLength() const override { return 0; }
        void select(int, int) override {}
        void setCaret(int) override {}
        void focus() override {}
    };

    RecordingProcessRunner runner;
    SpeechState state;
    Speaker speaker{runner, state};
    NoView view;
    std::chrono::steady_clock::time_point now{};
    std::vector<std::u16string> log;
    const int comma = pauseMs(Pause::Comma, u"175");
};

TEST_F(RhythmTest, CommasInsideALineFullStopsBetweenLines) {
    speaker.speakText(u"bona", {u"eo"});
    speaker.speakMixed(u"tre (ja) bona", {u"eo"});
    speaker.endSentence();
    speaker.speakText(u"dua", {u"eo"});
    // Nothing before the first utterance: there was none before it.
    EXPECT_EQ(log, (std::vector<std::u16string>{u"bona", u"|,", u"tre", u"|,", u"ja", u"|,", u"bona", u"|.",
                                                u"dua"}));
    // A sentence pause is owed to the next utterance only: the one after it is a comma again.
    log.clear();
    speaker.speakText(u"tria", {u"eo"});
    EXPECT_EQ(log, (std::vector<std::u16string>{u"|,", u"tria"}));
}

TEST_F(RhythmTest, TimeThatPassedAnywayIsNotWaitedAgain) {
    speaker.speakText(u"unu", {u"eo"});
    now += 30ms;  // the converter ran meanwhile
    speaker.speakText(u"du", {u"eo"});
    ASSERT_EQ(runner.pauses.size(), 1u);
    EXPECT_EQ(runner.pauses[0], comma - 30);
    now += 10s;  // the user pressed the next key much later
    speaker.endSentence();
    speaker.speakText(u"tri", {u"eo"});
    EXPECT_EQ(runner.pauses.size(), 1u);
}

TEST_F(RhythmTest, TheSpeedSettingScalesThePauses) {
    state.speechRate = u"140";
    speaker.speakText(u"unu", {u"eo"});
    speaker.speakText(u"du", {u"eo"});
    ASSERT_EQ(runner.pauses.size(), 1u);
    EXPECT_EQ(runner.pauses[0], pauseMs(Pause::Comma, u"140"));
    EXPECT_GT(runner.pauses[0], comma);
}

TEST_F(RhythmTest, AStopDuringAPauseSpeaksNothingMoreAndTheNextSoundComesAtOnce) {
    runner.duringPause = [this](int) { stopReading(speaker, view); };
    speaker.speakMixed(u"unu (du) tri", {u"eo"});
    EXPECT_EQ(log, (std::vector<std::u16string>{u"unu"}));
    EXPECT_EQ(runner.stopCount, 1);
    // F2 right after the stop: no pause is owed any more.
    state.stopFlag = kGoOn;
    speaker.endSentence();
    speaker.speakText(u"kvar", {u"eo"});
    EXPECT_EQ(runner.pauses.size(), 1u);
}

TEST_F(RhythmTest, AnActionInsideAnUtterancesWaitSpeaksAtOnceThenKeepsItsOwnRhythm) {
    bool nested = false;
    runner.duringRun = [&](const ProcessCommand&) {
        if (nested) return;
        nested = true;
        speaker.endSentence();  // F2 during the reading
        speaker.speakText(u"kapvorto", {u"eo"});
        speaker.speakText(u"gloso", {u"eo"});
    };
    speaker.speakText(u"legado", {u"eo"});
    speaker.speakText(u"plu", {u"eo"});
    EXPECT_EQ(log, (std::vector<std::u16string>{u"legado", u"kapvorto", u"|,", u"gloso", u"|,", u"plu"}));
}

TEST_F(RhythmTest, SpellingSaysTheWordThenSpellsItAfterAFullStop) {
    speaker.speakText(u"antaux", {u"eo"});
    state.spellWord = u"ne";
    spellClick(speaker, view);
    // The spell button cuts off what was spoken: the word comes at once.
    EXPECT_EQ(log, (std::vector<std::u16string>{u"antaux", u"ne", u"|.", u",    n,    e"}));
}

TEST_F(RhythmTest, TheGreetingIsBoundedAndFixedPhrasesKeepNoRhythm) {
    speaker.greet();
    speaker.sayFixed(u"gxis", {u"eo"});
    ASSERT_EQ(runner.records.size(), 2u);
    EXPECT_GT(runner.records[0].command.timeLimitMs, 0);
    EXPECT_EQ(runner.records[1].command.timeLimitMs, 0);
    EXPECT_TRUE(runner.pauses.empty());
}

}  // namespace
}  // namespace mirta7
