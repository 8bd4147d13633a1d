#include "mirta7/adapters/posix/spawn_process_runner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "tests/speech/fake_engine.h"

namespace mirta7 {
namespace {

using testing::FakeEngine;

TEST(SpawnProcessRunner, ArgumentsReachTheProgramAsTheyStand) {
    FakeEngine engine;
    SpawnProcessRunner runner;
    const ProcessCommand command{
        FakeEngine::program(), {"-v", "eo", "--", "a \"b\" $(c); `d` | e > f", "\\ ĉu\t", ""}, {}, true};
    const ProcessOutcome outcome = runner.run(command);
    EXPECT_TRUE(outcome.started);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(engine.lines(),
              (std::vector<std::string>{R"(["-v","eo","--","a \"b\" $(c); `d` | e > f","\\ ĉu\u0009",""])"}));
}

TEST(SpawnProcessRunner, MissingProgramGivesTheSystemsErrorText) {
    SpawnProcessRunner runner;
    const ProcessOutcome outcome = runner.run({"/nonexistent/espeak-ng", {"--", "kato"}, {}, true});
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.error, std::strerror(ENOENT));
    EXPECT_FALSE(runner.startDetached({"/nonexistent/espeak-ng", {}, {}, true}).started);
}

TEST(SpawnProcessRunner, FailingOrKilledProgramsEndTheWaitNormally) {
    SpawnProcessRunner runner;
    const ProcessOutcome failing = runner.run({"/bin/false", {}, {}, false});
    EXPECT_TRUE(failing.started);
    EXPECT_EQ(failing.exitCode, 1);
    const ProcessOutcome killed = runner.run({"/bin/sh", {"-c", "kill -KILL $$"}, {}, false});
    EXPECT_TRUE(killed.started);
    EXPECT_EQ(killed.exitCode, -1);
    EXPECT_EQ(runner.run({"/bin/true", {}, {}, false}).exitCode, 0);
}

TEST(SpawnProcessRunner, StandardOutputGoesIntoTheFile) {
    FakeEngine engine;
    const std::string out = (engine.dir() / "out.txt").string();
    std::ofstream(out) << "old text that must go";
    SpawnProcessRunner runner;
    EXPECT_TRUE(runner.run({"/bin/echo", {"kana"}, out, false}).started);
    std::stringstream written;
    written << std::ifstream(out).rdbuf();
    EXPECT_EQ(written.str(), "kana\n");
}

TEST(SpawnProcessRunner, StandardInputIsEmpty) {
    FakeEngine engine;
    const std::string out = (engine.dir() / "out.txt").string();
    SpawnProcessRunner runner;
    EXPECT_TRUE(runner.run({"/bin/cat", {}, out, false}).started);  // would hang on a terminal
    EXPECT_EQ(std::filesystem::file_size(out), 0u);
}

TEST(SpawnProcessRunner, StopEndsADetachedEngineAndItsChildren) {
    FakeEngine engine;
    FakeEngine::speakFor(10000);
    ::setenv("FAKE_ESPEAK_CHILD", "1", 1);
    SpawnProcessRunner runner;
    runner.stopSpeech();  // nothing runs: nothing happens
    ASSERT_TRUE(runner.startDetached({FakeEngine::program(), {"--", "gxis"}, {}, true}).started);
    ASSERT_TRUE(engine.waitForLines(1));
    runner.stopSpeech();
    ASSERT_TRUE(engine.waitForLines(3));
    const auto lines = engine.lines();
    EXPECT_EQ(lines[0], R"(["--","gxis"])");
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["SIGTERM"])"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), R"(["SIGTERM","child"])"), lines.end());
}

}  // namespace
}  // namespace mirta7
