// A search read aloud for real: the sample dictionary, the real yomitori for the glosses and the real
// espeak-ng for every utterance, its audio written into files (no sound card). The engine is started
// through a small wrapper that adds "-w FILE" and notes the exit code of every run.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/reading/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/spawn_process_runner.h"
#include "mirta7/transcription/yomitori_converter.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;
constexpr const char* kEngine = "/usr/bin/espeak-ng";
constexpr std::uintmax_t kWavHeaderSize = 44;

class ReadingEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::access(kEngine, X_OK) != 0) GTEST_SKIP() << kEngine << " is not installed";
        char pattern[] = "/tmp/mirta7-e2e-reading-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        const fs::path wrapper = dir_ / "engine";
        std::ofstream(wrapper) << "#!/bin/sh\n"
                               << "n=$(cat '" << (dir_ / "codes").string() << "' 2>/dev/null | wc -l)\n"
                               << kEngine << " -w '" << dir_.string() << "/'$n.wav \"$@\"\n"
                               << "code=$?\n"
                               << "echo $code >> '" << (dir_ / "codes").string() << "'\n"
                               << "exit $code\n";
        fs::permissions(wrapper, fs::perms::owner_all);
        speech_.espeakPath = wrapper.string();
        initLabelTable(labels_);
        speaker_.setUtteranceObserver([this](const Utterance& u) { texts_.push_back(u.text); });
        converter_.emplace(runner_, MIRTA7_YOMITORI, dir_.string(), [](const std::string& reason) {
            ADD_FAILURE() << "kana conversion failed: " << reason;
        });
        reading_.emplace(view_, speaker_, *converter_, labels_, state_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    std::vector<std::string> exitCodes() const {
        std::ifstream in(dir_ / "codes");
        return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
    }

    void expectEveryRunSpoken() {
        const auto codes = exitCodes();
        ASSERT_FALSE(codes.empty());
        ASSERT_EQ(codes.size(), texts_.size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(common::toUtf8(texts_[i]));
            EXPECT_EQ(codes[i], "0");
            const fs::path wav = dir_ / (std::to_string(i) + ".wav");
            EXPECT_TRUE(fs::exists(wav) && fs::file_size(wav) > kWavHeaderSize);
            // Japanese reaches the engine only as Esperanto spelling, so the converter did its work.
            for (const char16_t c : texts_[i]) EXPECT_LT(c, 0x80) << "not transcribed";
        }
    }

    fs::path dir_;
    SpawnProcessRunner runner_;
    SpeechState speech_;
    Speaker speaker_{runner_, speech_};
    std::optional<YomitoriConverter> converter_;
    LabelTable labels_;
    ReadingState state_;
    MemoryResultView view_;
    std::optional<ReadingController> reading_;
    std::vector<std::u16string> texts_;
};

std::u16string searchPage(std::u16string_view typed) {
    const LoadResult loaded = loadDictionary(MIRTA7_SAMPLE_DICTIONARY);
    SearchState search;
    return kensakuSBNEW0(loaded.store, search, typed, true);
}

TEST_F(ReadingEndToEnd, ASearchReadAloudAndStepThroughByLine) {
    view_.setText(searchPage(u"bona"));
    ASSERT_NE(view_.text().find(u"bona:"), std::u16string::npos);
    reading_->readAloud();
    const std::size_t readAloudRuns = texts_.size();
    EXPECT_GT(readAloudRuns, 2u);
    EXPECT_EQ(texts_.front(), u"bona");
    EXPECT_EQ(texts_[1], u"joi,  joi,  jxouzuna") << "the gloss よい, 善い, 上手な, transcribed";
    for (int line = 0; line < 3; ++line) reading_->ReadDown();
    EXPECT_GT(texts_.size(), readAloudRuns);
    expectEveryRunSpoken();
}

}  // namespace
}  // namespace mirta7
