/*
 * Runs the Qt process runner against the fake speech engine and plain shell commands. It checks
 * that run() blocks until the child ends while still delivering Qt events, so timers set with
 * QTimer::singleShot can stop runs or start nested ones. Commands marked as speech are ended by
 * stopSpeech and by their own timeLimitMs. Commands not marked as speech are left alone by a stop
 * and ended only by the limit given to the runner's constructor. Nested run and pause calls unwind
 * innermost first, and a stop still reaches the outer run once the inner one has returned.
 */
#include "mirta7/adapters/qt/qt_process_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "mirta7/speech/speaker.h"
#include "mirta7/speech/speech_actions.h"
#include "tests/adapters/process_runner_contract.h"
#include "tests/support/fake_engine.h"

namespace mirta7 {
namespace {

using testing::FakeEngine;

// Builds a speech command for the fake engine; the last field, true, marks it as speech, while the
// converter tests pass false there so that stopSpeech skips them.
ProcessCommand fake(const std::string& text) { return {FakeEngine::program(), {"--", text}, {}, true}; }

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A ResultView that shows nothing and reports a fixed selection, 3 long from 7. It records only
// where the caret is put, so the stop test can see the caret land on the selection start.
class NoView final : public ResultView {
  public:
    std::u16string text() const override { return {}; }
    void setText(const std::u16string&) override {}
    int selectionStart() const override { return 7; }
    int selectionLength() const override { return 3; }
    void select(int, int) override {}
    void setCaret(int pos) override { caret = pos; }
    void focus() override {}
    // Stays -1 until setCaret is called, so a test can tell whether it was called at all.
    int caret = -1;
};

TEST(QtProcessRunner, WaitReturnsWhenTheProcessEnds) {
    FakeEngine engine;
    FakeEngine::speakFor(200);
    QtProcessRunner runner;
    QElapsedTimer clock;
    clock.start();
    const ProcessOutcome outcome = runner.run(fake("kato"));
    EXPECT_TRUE(outcome.started);
    // The engine is kept busy for 200 ms. Allowing 150 ms leaves slack for timer coarseness but
    // still shows run() waited for the child instead of returning at once.
    EXPECT_GE(clock.elapsed(), 150);
    // The engine logs one line per run, with its arguments as a JSON array.
    EXPECT_EQ(engine.lines(), (std::vector<std::string>{R"(["--","kato"])"}));
}

TEST(QtProcessRunner, EventsAreDeliveredInsideTheWait) {
    FakeEngine engine;
    FakeEngine::speakFor(600);
    QtProcessRunner runner;
    bool waiting = false;
    bool firedInsideWait = false;
    // The timer can fire during run() only if run() spins the event loop. It copies waiting, which
    // is true only between the two assignments around the call.
    QTimer::singleShot(100, [&] { firedInsideWait = waiting; });
    waiting = true;
    runner.run(fake("kato"));
    waiting = false;
    EXPECT_TRUE(firedInsideWait);
}

TEST(QtProcessRunner, StopDuringALongUtteranceSilencesItAndItsChildren) {
    FakeEngine engine;
    FakeEngine::speakFor(10000);
    ::setenv("FAKE_ESPEAK_CHILD", "1", 1);
    QtProcessRunner runner;
    SpeechState state;
    state.espeakPath = FakeEngine::program();
    Speaker speaker(runner, state);
    NoView view;
    int downPos = -1;
    // 200 ms into speakText, stopReading runs from the event loop inside run(). It returns the
    // view's selection start, 7, and puts the caret there.
    QTimer::singleShot(200, [&] { downPos = stopReading(speaker, view); });
    EXPECT_TRUE(speaker.speakText(u"longa frazo", {u"eo"}));
    // The stop flag stays set after the call returns, which is why the later speakText refuses to
    // speak.
    EXPECT_EQ(state.stopFlag, kStopped);
    EXPECT_EQ(downPos, 7);
    EXPECT_EQ(view.caret, 7);
    // Three lines: the spoken arguments, then one SIGTERM from the engine and one from the child
    // it starts when FAKE_ESPEAK_CHILD is set.
    ASSERT_TRUE(engine.waitForLines(3));
    EXPECT_TRUE(contains(engine.lines(), R"(["SIGTERM"])"));
    EXPECT_TRUE(contains(engine.lines(), R"(["SIGTERM","child"])"));
    // Later pieces of the same reading are not spoken.
    EXPECT_FALSE(speaker.speakText(u"plu", {u"eo"}));
}

TEST(QtProcessRunner, StopEndsAnEngineThatIgnoresTheRequest) {
    QtProcessRunner runner;
    QTimer::singleShot(100, [&] { runner.stopSpeech(); });
    // The shell ignores TERM, so only a forced kill after the stop can end it before its 10 s
    // sleep; -1 is the code a killed process gets.
    const ProcessOutcome outcome = runner.run({"/bin/sh", {"-c", "trap '' TERM; sleep 10"}, {}, true});
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, -1) << "killed, not ended by itself";
}

TEST(QtProcessRunner, NestedWaitsEndInReverseOrder) {
    FakeEngine engine;
    FakeEngine::speakFor(300);
    QtProcessRunner runner;
    std::vector<std::string> ended;
    // The inner run starts 50 ms into the 300 ms outer utterance and lasts 600 ms. The outer child
    // therefore ends first, yet the outer run() can return only after the inner call stacked on it
    // has returned.
    QTimer::singleShot(50, [&] {
        FakeEngine::speakFor(600);
        runner.run(fake("inner"));
        ended.push_back("inner");
    });
    runner.run(fake("outer"));
    ended.push_back("outer");
    EXPECT_EQ(ended, (std::vector<std::string>{"inner", "outer"}));
}

TEST(QtProcessRunner, StopReachesTheOuterUtteranceOnceTheInnerHasEnded) {
    FakeEngine engine;
    FakeEngine::speakFor(10000);
    QtProcessRunner runner;
    QTimer::singleShot(50, [&] {
        // The inner utterance ends at once. The stop issued after it must still reach the outer
        // engine, which would otherwise speak for 10 s.
        FakeEngine::speakFor(0);
        runner.run(fake("inner"));
        runner.stopSpeech();
    });
    // 143 is a process that ended on the stop's request, as opposed to -1 for one that had to be
    // killed.
    EXPECT_EQ(runner.run(fake("outer")).exitCode, 143) << "the outer engine ended by the stop";
    EXPECT_TRUE(contains(engine.lines(), R"(["SIGTERM"])"));
}

TEST(QtProcessRunner, StopLeavesTheConverterAlone) {
    FakeEngine engine;
    FakeEngine::speakFor(300);
    QtProcessRunner runner;
    QTimer::singleShot(50, [&] { runner.stopSpeech(); });
    // With false here the command is a converter, so the stop at 50 ms sends it nothing and the
    // log holds only its arguments.
    runner.run({FakeEngine::program(), {"-k", "in"}, {}, false});
    EXPECT_EQ(engine.lines(), (std::vector<std::string>{R"(["-k","in"])"}));
}

TEST(QtProcessRunner, AHungConverterIsEndedAfterItsLimit) {
    // The second constructor argument, 200, is the time limit for converter commands. A shell that
    // ignores TERM can then only be killed.
    QtProcessRunner runner(nullptr, 200);
    const ProcessOutcome outcome = runner.run({"/bin/sh", {"-c", "trap '' TERM; sleep 30"}, {}, false});
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.exitCode, -1) << "killed at its limit";
}

TEST(QtProcessRunner, TheConverterLimitLeavesSpeechAlone) {
    FakeEngine engine;
    FakeEngine::speakFor(400);
    // A 50 ms converter limit must not cut short a 400 ms speech command; exit code 0 means the
    // engine finished by itself.
    QtProcessRunner runner(nullptr, 50);
    // The fake engine cannot log a SIGKILL: its exit shows whether it ended by itself.
    EXPECT_EQ(runner.run(fake("longa")).exitCode, 0);
    EXPECT_EQ(engine.lines(), (std::vector<std::string>{R"(["--","longa"])"}));
}

TEST(QtProcessRunner, ACommandsOwnLimitEndsAHungEngine) {
    FakeEngine engine;
    FakeEngine::speakFor(60000);
    QtProcessRunner runner;
    QObject scope;
    bool late = false;
    // The timer belongs to scope, so it is dropped with the test instead of firing into a later
    // one. late stays false only if run() returned well before 30 s.
    QTimer::singleShot(30000, &scope, [&] { late = true; });
    ProcessCommand greeting = fake("bonvenon ");
    // A per-command limit of 100 ms ends speech that would otherwise last 60 s.
    greeting.timeLimitMs = 100;
    EXPECT_EQ(runner.run(greeting).exitCode, -1);
    EXPECT_FALSE(late);
}

// A pause is a wait of the window: events run inside it, and a stop ends it (and any pause it nests
// in) at once. A stop that did not would let the late timer fire first.
TEST(QtProcessRunner, PausesRunEventsAndAStopEndsThemAll) {
    QtProcessRunner runner;
    QObject scope;
    bool late = false;
    // Both pauses below last 60 s, so reaching the checks before this 30 s timer fires proves the
    // stop ended both of them.
    QTimer::singleShot(30000, &scope, [&] { late = true; });
    bool innerPaused = false;
    QTimer::singleShot(0, [&] {
        // Queued from inside the outer pause, this runs inside the inner pause; the stop must end
        // the inner pause and then the outer one.
        QTimer::singleShot(0, [&] { runner.stopSpeech(); });
        innerPaused = true;
        runner.pause(60000);
    });
    runner.pause(60000);
    EXPECT_TRUE(innerPaused);
    EXPECT_FALSE(late);

    // Without a stop the pause lasts its time, and the next one is not ended by the stop before.
    bool during = false;
    QTimer::singleShot(0, [&] { during = true; });
    // This 20 ms pause still runs the zero-delay timer. It would not get the chance if the earlier
    // stop were still in force and ended the pause at once.
    runner.pause(20);
    EXPECT_TRUE(during);
}

TEST(QtProcessRunner, DetachedPhraseSurvivesTheRunner) {
    FakeEngine engine;
    const std::string done = (engine.dir() / "done").string();
    {
        QtProcessRunner runner;
        // sh -c binds the argument after the script to $0, so done names the file the script
        // writes 0.3 s later, after the runner has been destroyed.
        ASSERT_TRUE(runner.startDetached({"/bin/sh", {"-c", "sleep 0.3; echo gxis > \"$0\"", done}, {}, true})
                        .started);
    }
    // Polls until the file appears, which it can only if the detached shell outlived the runner's
    // scope.
    EXPECT_TRUE(testing::waitUntil([&] { return std::filesystem::exists(done); }));
}

TEST(QtProcessRunner, StopReachesADetachedPhrase) {
    FakeEngine engine;
    FakeEngine::speakFor(10000);
    QtProcessRunner runner;
    ASSERT_TRUE(runner.startDetached(fake("gxis")).started);
    // The first log line shows the detached engine is speaking; the stop must still reach a
    // process run() never waited on.
    ASSERT_TRUE(engine.waitForLines(1));
    runner.stopSpeech();
    ASSERT_TRUE(engine.waitForLines(2));
    EXPECT_EQ(engine.lines()[1], R"(["SIGTERM"])");
}

}  // namespace

namespace testing {
// Runs the shared contract suite against this runner as well.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ProcessRunnerContract, QtProcessRunner);
}  // namespace testing
}  // namespace mirta7

// run(), pause() and QTimer all need an application object, so it must exist before any test runs.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
