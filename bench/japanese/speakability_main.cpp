// japanese-speakability DICTIONARY: passes every gloss through speakJapanese with the real converter and
// counts the characters above "~" that reach the engine with the Esperanto voice. Exit code 1 when any
// of them is not one the spelling writes on purpose.

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "beside_me.h"
#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "tools/speakability/speakability.h"

namespace {

// Each character with its count as " c×n", in ascending code order since the map is ordered: {ア:
// 2} gives " ア×2".
std::string listed(const std::map<char16_t, std::size_t>& chars) {
    std::string out;
    for (const auto& [c, n] : chars) {
        out.append(" ").append(common::toUtf8(std::u16string(1, c))).append("×").append(std::to_string(n));
    }
    return out;
}

}  // namespace

// Exit code 2 for wrong usage or a dictionary without entries, 1 when any unexpected character was
// seen, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: japanese-speakability DICTIONARY\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const auto glosses = mirta7::speakability::glossesOf(argv[1]);
    if (glosses.empty()) {
        std::cerr << "japanese-speakability: no entries in " << argv[1] << '\n';
        return 2;
    }
    // A temp folder named by process id holds the converter's files and is removed once every
    // gloss is spoken.
    const fs::path folder =
        fs::temp_directory_path() / ("japanese-speakability-" + std::to_string(::getpid()));
    mirta7::SpawnProcessRunner runner;
    mirta7::YomitoriConverter yomitori(runner, mirta7::bench::besideMe("yomitori"), folder.string());
    const auto tally = mirta7::speakability::speakAll(glosses, yomitori);
    fs::remove_all(folder);

    // The "above ~" total is the three groups below added together.
    std::cout << "glosses: " << tally.glosses << "\nengine texts (voice eo): " << tally.texts
              << "\ncharacters sent: " << tally.characters << "\nabove \"~\": "
              << tally.ideographicSpaces + tally.count(tally.fallback) + tally.count(tally.unexpected)
              << "\n  ideographic spaces: " << tally.ideographicSpaces
              << "\n  narrow-form fallback: " << tally.count(tally.fallback) << listed(tally.fallback)
              << "\n  unexpected: " << tally.count(tally.unexpected) << listed(tally.unexpected) << '\n';
    // Every gloss that produced an unexpected character, so it can be looked up.
    for (const auto& gloss : tally.unexpectedGlosses) std::cout << "  in: " << common::toUtf8(gloss) << '\n';
    return tally.unexpected.empty() ? 0 : 1;
}
