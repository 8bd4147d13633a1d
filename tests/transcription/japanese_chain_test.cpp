// The whole chain on the real thing: preparation, the built yomitori with MeCab, Esperanto spelling and
// the engine commands (recorded, nothing is spoken).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/transcription/japanese_transcription.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

// Pairs a real SpawnProcessRunner for the converter with a folder for its files and a list of the
// reasons the converter reports.
class ChainTest : public ::testing::Test {
  protected:
    // The folder name carries the process id so separate test processes don't share it. Removing
    // it first clears anything left under that name before the test runs.
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) / ("japanese-chain-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Every converter made here writes into the same folder and appends each reported reason to
    // logged_.
    YomitoriConverter converterFor(const std::string& program) {
        return YomitoriConverter(runner_, program, folder_.string(),
                                 [this](const std::string& reason) { logged_.push_back(reason); });
    }

    fs::path folder_;
    SpawnProcessRunner runner_;
    std::vector<std::string> logged_;
};

// A program that cannot start and one that exits with failure both make transcription return an
// empty text.
TEST_F(ChainTest, AMissingOrFailingConverterGivesAnEmptyText) {
    for (const std::string program : {"/nonexistent/yomitori", "/bin/false"}) {
        SCOPED_TRACE(program);
        logged_.clear();
        auto converter = converterFor(program);
        EXPECT_EQ(transcribeJapanese(u"私は学生です", converter), u"");
    }
}

// The built converter; a configuration without it skips the tests that need it.
#ifdef MIRTA7_YOMITORI_PATH
constexpr const char* kYomitori = MIRTA7_YOMITORI_PATH;
#else
// Without the build define the pointer is null, and each test that needs the converter skips
// itself.
constexpr const char* kYomitori = nullptr;
#endif
constexpr const char* kNoYomitori = "yomitori is not built in this configuration";

// A gloss, the katakana reading expected from transcription, and the Esperanto-spelled texts
// expected at the engine, one per utterance.
struct ChainCase {
    std::u16string gloss;
    std::u16string transcribed;          ///< what transcribeJapanese gives
    std::vector<std::u16string> spoken;  ///< the texts the engine gets
};

// Speech goes to a RecordingProcessRunner while the converter runs for real. The observer also
// checks that every utterance uses the Esperanto voice, and the bracketed weekday arrives as an
// utterance of its own.
TEST_F(ChainTest, GlossesReachTheEngineInEsperantoSpelling) {
    if (kYomitori == nullptr) GTEST_SKIP() << kNoYomitori;
    const ChainCase cases[] = {
        {u"猫", u" ネコ", {u"neko"}},
        {u"私は学生です", u" ワタシワガクセイデス", {u"uxatasiuxagakuseidesu"}},
        {u"3～5", u" ,サン, カラ ,ゴ", {u", san',  kara , go"}},
        {u"5日(土)", u" ,ゴニチ(ドヨウビ)", {u", gonicxi", u"dojoubi"}},  // the weekday at the lower pitch
        {u"ｶﾞｯｺｳ", u" ガッコウ", {u"gakkou"}},
        {u"ABCの本を読む", u" ABC ノホンヲヨム", {u"A B C,   nohon' o jomu"}},
    };
    SpeechState state;
    state.espeakPath = "/usr/bin/espeak-ng";
    RecordingProcessRunner engine;
    Speaker speaker(engine, state);
    std::vector<std::u16string> spoken;
    speaker.setUtteranceObserver([&](const Utterance& u) {
        EXPECT_EQ(u.voice.name, kEsperantoVoice.name);
        spoken.push_back(u.text);
    });
    auto converter = converterFor(kYomitori);
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.gloss));
        EXPECT_EQ(common::toUtf8(transcribeJapanese(c.gloss, converter)), common::toUtf8(c.transcribed));
        // Cleared for each case, so the comparison holds only the utterances of this gloss.
        spoken.clear();
        speakJapanese(c.gloss, speaker, converter);
        std::vector<std::string> texts;
        for (const auto& text : spoken) texts.push_back(common::toUtf8(text));
        std::vector<std::string> expected;
        for (const auto& text : c.spoken) expected.push_back(common::toUtf8(text));
        EXPECT_EQ(texts, expected);
    }
    // No case may make the converter report a failure reason.
    EXPECT_TRUE(logged_.empty());
}

// Two conversions run in a row, and then a converter with a missing program runs over the same
// folder. Its empty result shows that each call reads only the output it wrote itself.
TEST_F(ChainTest, EveryConversionReadsItsOwnOutput) {
    if (kYomitori == nullptr) GTEST_SKIP() << kNoYomitori;
    auto converter = converterFor(kYomitori);
    EXPECT_EQ(transcribeJapanese(u"猫", converter), u" ネコ");
    EXPECT_EQ(transcribeJapanese(u"犬", converter), u" イヌ");
    auto broken = converterFor("/nonexistent/yomitori");
    EXPECT_EQ(transcribeJapanese(u"猫", broken), u"");  // not the "イヌ" left by the run before
}

}  // namespace
}  // namespace mirta7
