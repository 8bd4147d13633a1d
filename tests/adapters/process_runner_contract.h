/*
 * A typed gtest suite that states the ProcessRunner contract: argument passing with no shell in
 * between, start failures, exit statuses, output redirection, empty standard input, stopping a
 * detached engine with its child, time limits and pauses. Each runner's own test instantiates the
 * suite with its type. Runner must be default-constructible. FakeEngine records what the fake
 * program receives as lines. The tests also use /bin/false, /bin/true, /bin/sh, /bin/echo and
 * /bin/cat.
 */
#pragma once
// What every ProcessRunner promises, as one typed suite: each runner's test instantiates it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mirta7/ports/process_runner.h"
#include "tests/support/fake_engine.h"

namespace mirta7::testing {

// Each test gets a fresh FakeEngine and a fresh Runner, built in that order.
template <typename Runner>
class ProcessRunnerContract : public ::testing::Test {
  protected:
    FakeEngine engine;
    Runner runner;

    std::string contentOf(const std::string& path) {
        std::stringstream written;
        written << std::ifstream(path).rdbuf();
        return written.str();
    }
};

TYPED_TEST_SUITE_P(ProcessRunnerContract);

TYPED_TEST_P(ProcessRunnerContract, ArgumentsReachTheProgramAsTheyStand) {
    const ProcessCommand command{
        FakeEngine::program(), {"-v", "eo", "--", "a \"b\" $(c); `d` | e > f", "\\ ĉu\t", ""}, {}, true};
    const ProcessOutcome outcome = this->runner.run(command);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(this->engine.lines(),
              (std::vector<std::string>{R"(["-v","eo","--","a \"b\" $(c); `d` | e > f","\\ ĉu\u0009",""])"}));
}

TYPED_TEST_P(ProcessRunnerContract, AMissingProgramIsNotStartedAndSaysWhy) {
    const ProcessOutcome outcome = this->runner.run({"/nonexistent/espeak-ng", {"--", "kato"}, {}, true});
    EXPECT_FALSE(outcome.started);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_FALSE(this->runner.startDetached({"/nonexistent/espeak-ng", {}, {}, true}).started);
    // stopSpeech with nothing running must be harmless.
    this->runner.stopSpeech();  // nothing runs: nothing happens
}

TYPED_TEST_P(ProcessRunnerContract, FailingOrKilledProgramsEndTheWaitWithTheirStatus) {
    const ProcessOutcome failing = this->runner.run({"/bin/false", {}, {}, false});
    EXPECT_TRUE(failing.started);
    EXPECT_EQ(failing.exitCode, 1);
    // The shell kills itself through $$. A program ended by a signal must report exitCode -1, not
    // a status.
    const ProcessOutcome killed = this->runner.run({"/bin/sh", {"-c", "kill -KILL $$"}, {}, false});
    EXPECT_TRUE(killed.started);
    EXPECT_EQ(killed.exitCode, -1);
    EXPECT_EQ(this->runner.run({"/bin/true", {}, {}, false}).exitCode, 0);
}

TYPED_TEST_P(ProcessRunnerContract, StandardOutputReplacesTheFile) {
    const std::string out = (this->engine.dir() / "out.txt").string();
    // The old content is longer than "kana\n", so a runner that overwrote without truncating would
    // leave a tail and fail the test.
    std::ofstream(out) << "old text that must go, longer than the new";
    EXPECT_TRUE(this->runner.run({"/bin/echo", {"kana"}, out, false}).started);
    EXPECT_EQ(this->contentOf(out), "kana\n");
}

TYPED_TEST_P(ProcessRunnerContract, StandardInputIsEmpty) {
    const std::string out = (this->engine.dir() / "out.txt").string();
    // cat reads until end of input. It can finish only if its standard input is empty or closed,
    // and the zero-size output confirms nothing was fed to it.
    EXPECT_TRUE(this->runner.run({"/bin/cat", {}, out, false}).started);  // would hang on a terminal
    EXPECT_EQ(std::filesystem::file_size(out), 0u);
}

TYPED_TEST_P(ProcessRunnerContract, StopEndsADetachedEngineAndItsChildren) {
    // The test expects three lines: the start, then SIGTERM recorded by the engine and by its
    // child. stopSpeech must therefore reach the child as well as the engine.
    FakeEngine::speakFor(10000);
    ::setenv("FAKE_ESPEAK_CHILD", "1", 1);
    ASSERT_TRUE(this->runner.startDetached({FakeEngine::program(), {"--", "gxis"}, {}, true}).started);
    // Waiting for the first line makes sure the engine is running before it is stopped.
    ASSERT_TRUE(this->engine.waitForLines(1));
    this->runner.stopSpeech();
    ASSERT_TRUE(this->engine.waitForLines(3));
    const auto lines = this->engine.lines();
    EXPECT_EQ(lines[0], R"(["--","gxis"])");
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["SIGTERM"])"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["SIGTERM","child"])"), lines.end());
}

TYPED_TEST_P(ProcessRunnerContract, AProgramPastItsTimeLimitIsKilled) {
    // The trap ignores SIGTERM, so only a stronger kill ends it within the 100 ms limit, and the
    // runner must report -1. The quick command, with a generous limit, keeps its own status of 3.
    ProcessCommand hung{"/bin/sh", {"-c", "trap '' TERM; sleep 30; exit 3"}, {}, true};
    hung.timeLimitMs = 100;
    EXPECT_EQ(this->runner.run(hung).exitCode, -1);
    ProcessCommand quick{"/bin/sh", {"-c", "exit 3"}, {}, true};
    quick.timeLimitMs = 10000;
    EXPECT_EQ(this->runner.run(quick).exitCode, 3);
}

TYPED_TEST_P(ProcessRunnerContract, APauseLastsItsTimeAndNoneReturnsAtOnce) {
    using Clock = std::chrono::steady_clock;
    const auto before = Clock::now();
    // pause(30) must last at least 30 ms. Zero and negative values must return promptly.
    this->runner.pause(30);
    EXPECT_GE(Clock::now() - before, std::chrono::milliseconds(30));
    // Nothing owed: the wait must not hang.
    this->runner.pause(0);
    this->runner.pause(-1);
}

// A test runs only if it is named in this list, so every TYPED_TEST_P above must be listed here.
REGISTER_TYPED_TEST_SUITE_P(ProcessRunnerContract, ArgumentsReachTheProgramAsTheyStand,
                            AMissingProgramIsNotStartedAndSaysWhy,
                            FailingOrKilledProgramsEndTheWaitWithTheirStatus, StandardOutputReplacesTheFile,
                            StandardInputIsEmpty, StopEndsADetachedEngineAndItsChildren,
                            AProgramPastItsTimeLimitIsKilled, APauseLastsItsTimeAndNoneReturnsAtOnce);

}  // namespace mirta7::testing
