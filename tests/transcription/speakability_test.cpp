// Every gloss of the sample dictionary must reach the engine as text the Esperanto voice can pronounce.

#include "tools/speakability/speakability.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

// Joins each character with its count as "c×n " in the map's key order, so characters are listed
// sorted by code unit; an empty map gives an empty string.
std::string listed(const std::map<char16_t, std::size_t>& chars) {
    std::string out;
    for (const auto& [c, n] : chars) {
        out.append(common::toUtf8(std::u16string(1, c))).append("×").append(std::to_string(n)).append(" ");
    }
    return out;
}

// The built converter; a configuration without it skips the check.
#ifdef MIRTA7_YOMITORI_PATH
constexpr const char* kYomitori = MIRTA7_YOMITORI_PATH;
#else
constexpr const char* kYomitori = nullptr;
#endif

TEST(Speakability, TheSampleDictionarySendsNothingUnexpectedAboveTilde) {
    if (kYomitori == nullptr) GTEST_SKIP() << "yomitori is not built in this configuration";
    const fs::path dictionary = MIRTA7_SAMPLE_DICTIONARY;
    ASSERT_TRUE(fs::exists(dictionary)) << dictionary;
    const auto glosses = speakability::glossesOf(dictionary);
    ASSERT_FALSE(glosses.empty());

    // The process id in the folder name keeps test processes running side by side from sharing one
    // converter folder.
    const fs::path folder = fs::path(::testing::TempDir()) / ("speakability-" + std::to_string(::getpid()));
    SpawnProcessRunner runner;
    YomitoriConverter yomitori(runner, kYomitori, folder.string());
    const speakability::Tally tally = speakability::speakAll(glosses, yomitori);
    // The folder is removed as soon as the tally is taken, before the expectations below, so a
    // failing check does not leave it behind.
    fs::remove_all(folder);

    // The summary is printed even when the test passes, so fallback and ideographic-space counts
    // stay visible.
    std::cout << "glosses " << tally.glosses << ", engine texts " << tally.texts << ", characters "
              << tally.characters << "; ideographic spaces " << tally.ideographicSpaces
              << ", narrow-form fallback " << tally.count(tally.fallback) << " (" << listed(tally.fallback)
              << "), unexpected " << tally.count(tally.unexpected) << '\n';
    EXPECT_GT(tally.texts, 0u);
    // Only unexpected characters fail the test; the narrow-form fallbacks are reported above but
    // allowed.
    EXPECT_TRUE(tally.unexpected.empty()) << listed(tally.unexpected);
    for (const auto& gloss : tally.unexpectedGlosses)
        ADD_FAILURE() << "sends unexpected text: " << common::toUtf8(gloss);
}

}  // namespace
}  // namespace mirta7
