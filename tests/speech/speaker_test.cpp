/*
 * Drives Speaker through a RecordingProcessRunner, so each engine start is recorded instead of
 * run. The tests check the argument vectors, whether each run was waited for or detached, and how
 * the shared SpeechState changes. The fixture builds the runner and the state before the speaker,
 * which is constructed from both, so a test can change the state or the runner's hooks between
 * calls. The runner's duringRun hook is called with each command as it runs. Tests use it to look
 * at markup mode mid-line, or to call stopReading and spellClick as a user would while speech is
 * going on.
 */
#include "mirta7/speech/speaker.h"

#include <gtest/gtest.h>

#include "mirta7/ports/memory_result_view.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speech_actions.h"

namespace mirta7 {
namespace {

using Args = std::vector<std::string>;

class SpeakerTest : public ::testing::Test {
  protected:
    // Every test expects recorded commands to use this program path, so it is set before anything
    // is spoken.
    SpeakerTest() { state.espeakPath = "/usr/bin/espeak-ng"; }

    // Keeps only the argument vectors of the recorded runs, in run order, so a test can compare a
    // whole sequence without the program or the detached flag.
    std::vector<Args> spokenArgs() const {
        std::vector<Args> all;
        for (const auto& r : runner.records) all.push_back(r.command.args);
        return all;
    }

    RecordingProcessRunner runner;
    SpeechState state;
    // Declared after runner and state because members are initialized in declaration order, and
    // the speaker is constructed from both.
    Speaker speaker{runner, state};
    MemoryResultView view;
};

// speakText waits for its one process and returns true. Blank text and a stopped state return
// false without starting anything, which is why the record count is still one at the end.
TEST_F(SpeakerTest, SpeakTextWaitsForOneEngineProcess) {
    EXPECT_TRUE(speaker.speakText(u"kato", {u"eo"}));
    ASSERT_EQ(runner.records.size(), 1u);
    EXPECT_FALSE(runner.records[0].detached);
    EXPECT_EQ(runner.records[0].command.program, "/usr/bin/espeak-ng");
    EXPECT_TRUE(runner.records[0].command.isSpeech);

    // Text of only spaces, or only a line break, counts as blank and never reaches the runner.
    EXPECT_FALSE(speaker.speakText(u"   ", {u"eo"}));
    EXPECT_FALSE(speaker.speakText(u"\r\n", {u"eo"}));
    // With the stop flag set, even real text is refused, so a halted reading starts no new
    // utterance.
    state.stopFlag = kStopped;
    EXPECT_FALSE(speaker.speakText(u"kato", {u"eo"}));
    EXPECT_EQ(runner.records.size(), 1u);
}

// The greeting is waited for, while a fixed phrase runs detached. Neither carries rate or pitch
// options, and the greeting text keeps its trailing space.
TEST_F(SpeakerTest, GreetingWaitsAndFixedPhrasesDoNot) {
    speaker.greet();
    speaker.sayFixed(u"gxis", {u"eo"});
    ASSERT_EQ(runner.records.size(), 2u);
    EXPECT_FALSE(runner.records[0].detached);
    EXPECT_EQ(runner.records[0].command.args, (Args{"-z", "-v", "eo", "--", "bonvenon "}));
    EXPECT_TRUE(runner.records[1].detached);
    EXPECT_EQ(runner.records[1].command.args, (Args{"-z", "-v", "eo", "--", "gxis"}));
}

// The observer gets the display form of each utterance. The greeting's form has one space before
// -v and the spoken text's form has two, and neither shows the -- separator.
TEST_F(SpeakerTest, ObserverSeesTheCommandLineText) {
    std::vector<std::u16string> lines;
    speaker.setUtteranceObserver([&](const Utterance& u) { lines.push_back(commandLineText(u)); });
    speaker.greet();
    speaker.speakText(u"kato", {u"eo"});
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"/usr/bin/espeak-ng -z -v eo \"bonvenon \"",
                                                  u"/usr/bin/espeak-ng -z  -v eo \"kato\""}));
}

// A start failure from speakText reaches the handler, but the failed fixed phrase adds nothing, so
// the list holds exactly one error.
TEST_F(SpeakerTest, StartFailureReachesTheHandler) {
    runner.failWith = "No such file or directory";
    std::vector<std::string> errors;
    speaker.setStartFailureHandler([&](const std::string& error) { errors.push_back(error); });
    EXPECT_FALSE(speaker.speakText(u"kato", {u"eo"}));
    speaker.sayFixed(u"gxis", {u"eo"});  // a fixed phrase that fails is not worth a message
    EXPECT_EQ(errors, (std::vector<std::string>{"No such file or directory"}));
}

TEST_F(SpeakerTest, SpeakMixedSpeaksBracketsLowerAndTracksMarkupMode) {
    std::vector<bool> openDuringRun;
    // Records whether a bracket was open at the moment each piece ran, showing that the state is
    // updated before the bracketed piece is spoken and cleared before the next one.
    runner.duringRun = [&](const ProcessCommand&) { openDuringRun.push_back(state.markupMode.bracketOpen); };
    speaker.speakMixed(u"bona (tre) libro", {u"eo"});
    // Bracketed text goes out with -p 30, and each piece is sent trimmed: "bona " from the split
    // is spoken as "bona".
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "eo", "--", "bona"},
                                               {"-z", "-v", "eo", "-p", "30", "--", "tre"},
                                               {"-z", "-v", "eo", "--", "libro"}}));
    EXPECT_EQ(openDuringRun, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(state.markupMode.on());

    runner.records.clear();
    // An unclosed bracket leaves bracketOpen set after the call, so the state still says a bracket
    // is open, while voiceMarkup stays off.
    speaker.speakMixed(u"vidu (p. 5", {u"eo"});
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "eo", "--", "vidu"},
                                               {"-z", "-v", "eo", "-p", "30", "--", "p. 5"}}));
    EXPECT_TRUE(state.markupMode.bracketOpen);
    EXPECT_FALSE(state.markupMode.voiceMarkup);

    // Closing a bracket ends a markup block as well.
    state.markupMode.voiceMarkup = true;
    // voiceMarkup was set by hand just above, so on() being false afterwards shows that a closing
    // bracket clears both flags.
    speaker.speakMixed(u"(x)", {u"eo"});
    EXPECT_FALSE(state.markupMode.on());
}

// Runs of two or three capitals are spelled out with spaces, double spaces and tabs become comma
// pauses, and the empty bracket pair starts no run, so only one command is recorded.
TEST_F(SpeakerTest, SpeakMixedSpellsAcronymsAndPauses) {
    speaker.speakMixed(u"UEA  kaj\tTV, ()", {u"eo"});
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "eo", "--", "U E A ,  kaj,  T V, "}}));
}

// spellOut takes no voice and is sent with en. A leading comma and four-space pauses separate the
// letters, and the caret is spoken as "hat". Empty input starts no process at all.
TEST_F(SpeakerTest, SpellOutUsesTheEnglishVoice) {
    speaker.spellOut(u"c^u");
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "en", "--", ",    c,    hat ,    u"}}));
    runner.records.clear();
    speaker.spellOut(u"");
    EXPECT_TRUE(runner.records.empty());
}

// stopReading sets the stop flag, stops the runner once and collapses the selection to its start.
// It returns that position: a selection of length 7 starting at 12 returns 12 and leaves length 0.
TEST_F(SpeakerTest, StopLeavesTheCaretAtTheHighlightedUtterance) {
    view.select(12, 7);
    EXPECT_EQ(stopReading(speaker, view), 12);
    EXPECT_EQ(state.stopFlag, kStopped);
    EXPECT_EQ(runner.stopCount, 1);
    EXPECT_EQ(view.selectionStart(), 12);
    EXPECT_EQ(view.selectionLength(), 0);
}

// Stopping from inside the first run ends the line: the bracketed and final pieces never start.
// Markup mode is still cleared because the walk over the pieces goes on past the closing bracket.
TEST_F(SpeakerTest, StopDuringAWaitEndsTheRestOfTheLine) {
    runner.duringRun = [&](const ProcessCommand&) {
        if (runner.records.size() == 1) stopReading(speaker, view);
    };
    speaker.speakMixed(u"bona (tre) libro", {u"eo"});
    EXPECT_EQ(runner.records.size(), 1u);
    EXPECT_FALSE(state.markupMode.on());  // the walk still passes the closed bracket
}

// With no word to spell, the button only moves focus: there is no stop and no run.
TEST_F(SpeakerTest, SpellButtonWithoutAWordOnlyFocuses) {
    spellClick(speaker, view);
    EXPECT_TRUE(runner.records.empty());
    EXPECT_EQ(runner.stopCount, 0);
    EXPECT_EQ(view.focusCount(), 1);
}

// With a word set, the button stops any reading and then resets the flag to kGoOn so that it can
// speak. It first says the word in Esperanto, with caret notation rewritten (s^ip to sxip), then
// spells it in English.
TEST_F(SpeakerTest, SpellButtonSaysAndSpellsTheWord) {
    state.spellWord = u"s^ip";
    spellClick(speaker, view);
    EXPECT_EQ(runner.stopCount, 1);
    EXPECT_EQ(state.stopFlag, kGoOn);
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "eo", "--", "sxip"},
                                               {"-z", "-v", "en", "--", ",    s,    hat ,    i,    p"}}));
    EXPECT_EQ(view.focusCount(), 1);
}

// A click during the first piece puts the word and its spelling between pieces. Because the flag
// ends at kGoOn, the bracketed and final pieces of the reading still follow.
TEST_F(SpeakerTest, SpellButtonDuringAReadingLetsTheReadingGoOn) {
    state.spellWord = u"a b";
    bool clicked = false;
    runner.duringRun = [&](const ProcessCommand&) {
        if (clicked) return;
        clicked = true;
        spellClick(speaker, view);
    };
    speaker.speakMixed(u"unu (du) tri", {u"eo"});
    EXPECT_EQ(spokenArgs(), (std::vector<Args>{{"-z", "-v", "eo", "--", "unu"},
                                               {"-z", "-v", "eo", "--", "a b"},
                                               {"-z", "-v", "en", "--", ",    a,    space ,    b"},
                                               {"-z", "-v", "eo", "-p", "30", "--", "du"},
                                               {"-z", "-v", "eo", "--", "tri"}}));
}

}  // namespace
}  // namespace mirta7
