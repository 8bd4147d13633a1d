// Every gloss of the sample dictionary must reach the engine as text the Esperanto voice can pronounce.

#include <gtest/gtest.h>

#ifdef MIRTA7_SPEAKABILITY

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "tools/speakability/speakability.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

std::string listed(const std::map<char16_t, std::size_t>& chars) {
    std::string out;
    for (const auto& [c, n] : chars) {
        out.append(common::toUtf8(std::u16string(1, c))).append("×").append(std::to_string(n)).append(" ");
    }
    return out;
}

TEST(Speakability, TheSampleDictionarySendsNothingUnexpectedAboveTilde) {
    const fs::path dictionary = MIRTA7_SAMPLE_DICTIONARY;
    ASSERT_TRUE(fs::exists(dictionary)) << dictionary;
    const auto glosses = speakability::glossesOf(dictionary);
    ASSERT_FALSE(glosses.empty());

    const fs::path folder = fs::path(::testing::TempDir()) / ("speakability-" + std::to_string(::getpid()));
    SpawnProcessRunner runner;
    YomitoriConverter yomitori(runner, MIRTA7_YOMITORI_PATH, folder.string());
    const speakability::Tally tally = speakability::speakAll(glosses, yomitori);
    fs::remove_all(folder);

    std::cout << "glosses " << tally.glosses << ", engine texts " << tally.texts << ", characters "
              << tally.characters << "; ideographic spaces " << tally.ideographicSpaces
              << ", narrow-form fallback " << tally.count(tally.fallback) << " (" << listed(tally.fallback)
              << "), unexpected " << tally.count(tally.unexpected) << '\n';
    EXPECT_GT(tally.texts, 0u);
    EXPECT_TRUE(tally.unexpected.empty()) << listed(tally.unexpected);
    for (const auto& gloss : tally.unexpectedGlosses)
        ADD_FAILURE() << "sends unexpected text: " << common::toUtf8(gloss);
}

}  // namespace
}  // namespace mirta7

#endif
