// The real espeak-ng accepts every command the speech module produces. Audio goes into a WAV file
// ("-w FILE", added here only), so no sound card is needed.

#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/utf.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speaker.h"
#include "tests/speech/utterance_cases.h"
#include "tests/support/temp_dir.h"

// posix_spawn takes the environment explicitly; passing environ gives espeak-ng the test's own
// variables.
extern char** environ;

namespace mirta7 {
namespace {

namespace fs = std::filesystem;
constexpr const char* kEngine = "/usr/bin/espeak-ng";
// Size of the standard PCM WAV header; a larger file holds at least some audio samples.
constexpr std::uintmax_t kWavHeaderSize = 44;

class SpeechEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips instead of failing on machines without espeak-ng at that path.
        if (::access(kEngine, X_OK) != 0) GTEST_SKIP() << kEngine << " is not installed";
        state_.espeakPath = kEngine;
    }

    /// Starts the command with "-w FILE" in front of its arguments; the exit status and the file's size.
    std::pair<int, std::uintmax_t> runToFile(const ProcessCommand& command) {
        const std::string wav = (dir_ / "out.wav").string();
        // Removing the old file first lets a run that writes nothing report size 0 rather than the
        // previous run's size.
        fs::remove(wav);
        std::vector<std::string> args = {command.program, "-w", wav};
        args.insert(args.end(), command.args.begin(), command.args.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // A failed spawn reports exit code -1 and size 0, which expectSpoken then fails on.
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {-1, 0};
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A run ended by a signal counts as exit code -1.
        const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return {exitCode, fs::exists(wav) ? fs::file_size(wav) : 0};
    }

    void expectSpoken(const ProcessCommand& command) {
        std::string shown;
        // Brackets keep empty arguments and arguments with spaces visible in the trace.
        for (const auto& arg : command.args) shown += " [" + arg + "]";
        SCOPED_TRACE(shown);
        const auto [exitCode, size] = runToFile(command);
        EXPECT_EQ(exitCode, 0);
        EXPECT_GT(size, kWavHeaderSize);
    }

    const testing::TempDir temp_{"e2e-speech"};
    const fs::path dir_ = temp_.path();
    SpeechState state_;
    RecordingProcessRunner recorder_;
    // Speaker hands its commands to recorder_, and the tests replay each record through runToFile.
    // Because state_ is shared, rate and pitch set on it shape the next command Speaker builds.
    Speaker speaker_{recorder_, state_};
};

TEST_F(SpeechEndToEnd, EveryUtteranceOfTheTables) {
    for (const auto& c : testing::utteranceCases()) {
        state_.speechRate = c.rate;
        state_.speechPitch = c.pitch;
        // Rate and pitch are set before each call, so every recorded command carries its case's
        // settings.
        speaker_.speakText(c.text, c.voice);
    }
    ASSERT_EQ(recorder_.records.size(), testing::utteranceCases().size());
    for (const auto& record : recorder_.records) expectSpoken(record.command);
}

TEST_F(SpeechEndToEnd, MixedTextsSpellingAndFixedPhrases) {
    speaker_.speakMixed(u"bona (tre) libro", {u"eo"});
    speaker_.speakMixed(u"vidu (p. 5", {u"eo"});
    speaker_.speakMixed(u"UEA  kaj\tTV, la", {u"eo"});
    speaker_.speakText(u"s^ip", {u"eo"});
    speaker_.spellOut(u"s^ip");
    speaker_.spellOut(u"au~to kaj");
    speaker_.greet();
    speaker_.sayFixed(u"gxis", {u"eo"});
    speaker_.sayFixed(u"hozon simasita.", {u"eo"});
    speaker_.sayFixed(u" sentoo desu.", {u"eo"});
    // Ten calls give 13 records, so some calls produce more than one command.
    ASSERT_EQ(recorder_.records.size(), 13u);
    for (const auto& record : recorder_.records) expectSpoken(record.command);
}

}  // namespace
}  // namespace mirta7
