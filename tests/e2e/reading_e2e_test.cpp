// A search read aloud for real: the sample dictionary, the real yomitori for the glosses and the real
// espeak-ng for every utterance, its audio written into files (no sound card). The engine is started
// through a small wrapper that adds "-w FILE" and notes the text and the exit code of every run.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;
constexpr const char* kEngine = "/usr/bin/espeak-ng";
constexpr std::uintmax_t kWavHeaderSize = 44;

std::vector<std::string> lines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class ReadingEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::access(kEngine, X_OK) != 0) GTEST_SKIP() << kEngine << " is not installed";
        const std::string dir = dir_.string();
        // Each run: its text on a line of "texts", then its audio in <pid>.wav and its exit code on a line
        // of "codes".
        std::ofstream(engine()) << "#!/bin/sh\n"
                                << "for last; do :; done\n"
                                << "printf '%s\\n' \"$last\" | tr '\\n' ' ' >> '" << dir << "/texts'\n"
                                << "echo >> '" << dir << "/texts'\n"
                                << kEngine << " -w '" << dir << "'/$$.wav \"$@\"\n"
                                << "code=$?\n"
                                << "echo $code >> '" << dir << "/codes'\n"
                                << "exit $code\n";
        fs::permissions(engine(), fs::perms::owner_all);
    }
    fs::path engine() const { return dir_ / "engine"; }
    std::vector<std::string> texts() const { return lines(dir_ / "texts"); }

    /// Every run that started has ended with exit code 0 and written audio.
    void expectEveryRunSpoken() {
        // A phrase said without waiting (the farewell) may still be running.
        testing::waitUntil([&] { return lines(dir_ / "codes").size() >= texts().size(); });
        const auto codes = lines(dir_ / "codes");
        ASSERT_FALSE(codes.empty());
        ASSERT_EQ(codes.size(), texts().size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            SCOPED_TRACE(texts()[i]);
            EXPECT_EQ(codes[i], "0");
        }
        int wavs = 0;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().extension() != ".wav") continue;
            ++wavs;
            EXPECT_GT(entry.file_size(), kWavHeaderSize) << entry.path();
        }
        EXPECT_EQ(wavs, static_cast<int>(codes.size()));
        // Japanese reaches the engine only as Esperanto spelling, so the converter did its work.
        for (const auto& text : texts()) {
            for (const unsigned char c : text) EXPECT_LT(c, 0x80) << "not transcribed: " << text;
        }
    }

    const testing::TempDir temp_{"e2e-reading"};
    const fs::path dir_ = temp_.path();
};

TEST_F(ReadingEndToEnd, ASearchReadAloudAndStepThroughByLine) {
    SpawnProcessRunner runner;
    SpeechState speech;
    speech.espeakPath = engine().string();
    Speaker speaker{runner, speech};
    YomitoriConverter converter{runner, MIRTA7_YOMITORI, dir_.string(), [](const std::string& reason) {
                                    ADD_FAILURE() << "kana conversion failed: " << reason;
                                }};
    LabelTable labels;
    initLabelTable(labels);
    ReadingState state;
    MemoryResultView view;
    ReadingController reading{view, speaker, converter, labels, state};

    const LoadResult loaded = loadDictionary(MIRTA7_SAMPLE_DICTIONARY);
    SearchState search;
    view.setText(kensakuSBNEW0(loaded.store, search, u"bona", true));
    ASSERT_NE(view.text().find(u"bona:"), std::u16string::npos);
    reading.readAloud();
    const std::size_t readAloudRuns = texts().size();
    ASSERT_GT(readAloudRuns, 2u);
    EXPECT_EQ(texts()[0], "bona ");
    EXPECT_EQ(texts()[1], "joi,  joi,  jxouzuna ") << "the gloss よい, 善い, 上手な, transcribed";
    for (int line = 0; line < 3; ++line) reading.ReadDown();
    EXPECT_GT(texts().size(), readAloudRuns);
    expectEveryRunSpoken();
}

#ifdef MIRTA7_BINARY
TEST_F(ReadingEndToEnd, TheWindowReadsASearchAloud) {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        fs::create_directories(dir_ / name);
        fs::permissions(dir_ / name, fs::perms::owner_all);
        ::setenv(name, (dir_ / name).c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("MIRTA7_ESPEAK", engine().c_str(), 1);
    // Typed, Enter (auto-read is on by default), then the exit button once the reading is over.
    const std::string command = std::string(MIRTA7_BINARY) + " --dictionary " + MIRTA7_SAMPLE_DICTIONARY +
                                " --type bona --exit-by button 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The farewell is started without waiting, and the program is gone before it has begun.
    testing::waitUntil([&] { return !texts().empty() && texts().back() == "gxis "; });
    expectEveryRunSpoken();
    const auto spoken = texts();
    ASSERT_GE(spoken.size(), 4u);
    EXPECT_EQ(spoken.front(), "bonvenon  ");
    EXPECT_EQ(spoken[1], "bona ");
    EXPECT_EQ(spoken[2], "joi,  joi,  jxouzuna ");
    EXPECT_EQ(spoken.back(), "gxis ");
}
#endif

}  // namespace
}  // namespace mirta7
