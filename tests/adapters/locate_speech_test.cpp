/*
 * Tests locateSpeech and espeakCandidates against program files made in a fresh temporary folder.
 * locateSpeech takes the first candidate that exists as the engine and records it in SpeechState.
 * It also requires a converter named yomitori in the given application folder. It returns an empty
 * string on success. Otherwise it returns the strerror text followed by the path that failed.
 * espeakCandidates puts MIRTA7_ESPEAK, when set and not empty, ahead of the two system engines.
 */
#include "mirta7/adapters/posix/locate_speech.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

class LocateSpeechTest : public ::testing::Test {
  protected:
    /// A program file (mode 0755), or a plain one that may not be run.
    std::string touch(const std::string& name, bool runnable = true) {
        const std::string path = appDir + name;
        // Only the file's existence and mode matter, so a one-byte content is enough.
        std::ofstream(path) << "x";
        const auto readable =
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        const auto runs = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(path, runnable ? readable | runs : readable);
        return path;
    }

    // Members are initialised in declaration order. temp must therefore come before dir and
    // appDir, which are derived from it.
    const testing::TempDir temp{"locate"};
    const fs::path dir = temp.path();
    const std::string appDir = dir.string() + "/";
    SpeechState state;
};

TEST_F(LocateSpeechTest, FirstPresentCandidateIsTheEngine) {
    touch("yomitori");
    const std::string second = touch("espeak-ng");
    const std::string third = touch("espeak");
    // The missing first candidate is skipped and the second is taken. The third exists but is
    // never needed.
    EXPECT_EQ(locateSpeech(state, appDir, {appDir + "missing", second, third}), "");
    EXPECT_EQ(state.espeakPath, second);
    EXPECT_EQ(state.converterPath, appDir + "yomitori");
}

TEST_F(LocateSpeechTest, NoEngineGivesTheErrorTextAndTheLastCandidate) {
    touch("yomitori");
    // When no candidate exists, the error names the last one tried, "b", together with ENOENT's
    // text.
    EXPECT_EQ(locateSpeech(state, appDir, {appDir + "a", appDir + "b"}),
              std::string(std::strerror(ENOENT)) + " " + appDir + "b");
    EXPECT_EQ(state.espeakPath, "");
}

TEST_F(LocateSpeechTest, MissingConverterGivesItsPath) {
    const std::string engine = touch("espeak-ng");
    EXPECT_EQ(locateSpeech(state, appDir, {engine}),
              std::string(std::strerror(ENOENT)) + " " + appDir + "yomitori");
}

// Both blocks share one fixture. The first leaves espeakPath empty, so the second searches again.
// Calling touch again on an existing file resets its mode.
TEST_F(LocateSpeechTest, AProgramThatMayNotBeRunIsToldByItsPath) {
    const std::string denied = std::strerror(EACCES);
    {
        touch("yomitori");
        const std::string engine = touch("espeak-ng", false);
        EXPECT_EQ(locateSpeech(state, appDir, {engine}), denied + " " + engine);
        EXPECT_EQ(state.espeakPath, "");
    }
    {
        const std::string engine = touch("espeak-ng");
        const std::string converter = touch("yomitori", false);
        EXPECT_EQ(locateSpeech(state, appDir, {engine}), denied + " " + converter);
    }
}

// An empty candidate list still succeeds because an engine is already set. The converter must
// still exist, which is why yomitori is made.
TEST_F(LocateSpeechTest, AnEngineAlreadyChosenIsKept) {
    touch("yomitori");
    state.espeakPath = "/chosen/before";
    EXPECT_EQ(locateSpeech(state, appDir, {}), "");
    EXPECT_EQ(state.espeakPath, "/chosen/before");
}

TEST(EspeakCandidates, EnvironmentFirstThenTheSystemEngines) {
    ::setenv("MIRTA7_ESPEAK", "/opt/my-espeak", 1);
    EXPECT_EQ(espeakCandidates(),
              (std::vector<std::string>{"/opt/my-espeak", "/usr/bin/espeak-ng", "/usr/bin/espeak"}));
    ::setenv("MIRTA7_ESPEAK", "", 1);
    EXPECT_EQ(espeakCandidates(), (std::vector<std::string>{"/usr/bin/espeak-ng", "/usr/bin/espeak"}));
    ::unsetenv("MIRTA7_ESPEAK");
}

}  // namespace
}  // namespace mirta7
