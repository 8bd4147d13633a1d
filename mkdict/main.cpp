// mirta7-mkdict: builds an Esperanto–Japanese dictionary for mirta7 from Debian's free dictionaries.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/home_folder.h"
#include "mkdict/assemble.h"
#include "mkdict/builder.h"
#include "mkdict/output.h"
#include "mkdict/sources.h"

namespace {

constexpr std::string_view usage = R"(Usage: mirta7-mkdict [--force] [FILE]
Builds an Esperanto-Japanese dictionary for mirta7 from the free dictionaries Debian
installs (ESPDIC, EDICT/JMdict, WikDict, Apertium) and writes it to FILE, by default
$XDG_DATA_HOME/mirta7/mirta7dic.txt (~/.local/share/mirta7/mirta7dic.txt), with the
list of its sources and their licences beside it (mirta7dic-sources.txt).

  --force            replace FILE when it exists (it is never replaced otherwise)
  --data DIR         take the hand-written core (mkdict-core.txt) and the sample
                     dictionary (mirta7dic.txt) from DIR
  --source-root DIR  read the source dictionaries below DIR instead of /
  --help             show this help and exit

Progress is shown on standard error. Exit status 0 when the dictionary was written,
1 on any failure (nothing is left half-written).
)";

void say(const std::string& line) { std::cerr << "mirta7-mkdict: " << line << '\n'; }

int fail(const std::string& message) {
    std::cerr << "mirta7-mkdict: " << message << '\n';
    return 1;
}

std::string defaultOutput() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/mirta7/mirta7dic.txt";
    const std::string home = common::homeFolder();
    return home.empty() ? std::string() : home + "/.local/share/mirta7/mirta7dic.txt";
}

// The installed data (<prefix>/share/mirta7 beside <prefix>/bin), else the source tree's data/.
std::string defaultDataDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = exe.parent_path().parent_path() / "share" / "mirta7";
        if (std::filesystem::exists(installed / "mkdict-core.txt", ec)) return installed.string();
    }
    return MIRTA7_SOURCE_DATA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    bool force = false;
    std::string output;
    std::string dataDir;
    std::string root;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        if (arg == "--force") {
            force = true;
        } else if ((arg == "--data" || arg == "--source-root") && i + 1 < args.size()) {
            (arg == "--data" ? dataDir : root) = args[++i];
        } else if (arg == "--") {
            if (i + 2 == args.size() && output.empty())
                output = args[++i];
            else
                return fail("one FILE at most\n" + std::string(usage));
        } else if (arg.starts_with("-") || !output.empty()) {
            std::cerr << "mirta7-mkdict: unknown option or extra argument: " << arg << '\n' << usage;
            return 1;
        } else {
            output = arg;
        }
    }
    if (output.empty()) output = defaultOutput();
    if (output.empty()) return fail("no home folder is known: name the FILE to write");
    if (dataDir.empty()) dataDir = defaultDataDir();
    std::error_code ec;
    if (!force && std::filesystem::exists(output, ec)) {
        return fail(output + " exists; it is kept (give --force to replace it)");
    }

    std::string error;
    std::vector<mkdict::DictionaryLine> core;
    std::vector<mkdict::DictionaryLine> sample;
    if (!mkdict::readDictionaryFile(dataDir + "/mkdict-core.txt", core, error)) return fail(error);
    if (!mkdict::readDictionaryFile(dataDir + "/mirta7dic.txt", sample, error)) return fail(error);
    say("hand-written core: " + std::to_string(core.size()) +
        " entries; sample dictionary: " + std::to_string(sample.size()) + " entries");

    mkdict::SourceData data;
    if (!mkdict::loadSources(root, "lt-proc", data, say, error)) return fail(error);

    const bool terminal = isatty(STDERR_FILENO);
    mkdict::BuildCounts counts;
    const auto built = mkdict::buildEntries(data, counts, [&](std::size_t done, std::size_t total) {
        if (terminal)
            std::cerr << "\rmirta7-mkdict: building " << done * 100 / (total ? total : 1) << " %"
                      << std::flush;
    });
    if (terminal) std::cerr << '\n';
    say("built: " + std::to_string(counts.entries) + " of " + std::to_string(counts.words) +
        " Esperanto words; " + std::to_string(counts.confirmed) + " confirmed (inverse consultation " +
        std::to_string(counts.byInverse) + ", French route " + std::to_string(counts.byFrench) +
        ", back-translation " + std::to_string(counts.byBackward) + "); " + std::to_string(counts.derived) +
        " from a word of the same root (another ending, a common affix, a compound)");

    mkdict::AssembleCounts assembled;
    const auto lines = mkdict::assemble(core, sample, built, assembled);
    say("assembled: " + std::to_string(lines.size()) + " entries (" + std::to_string(assembled.core) +
        " core, " + std::to_string(assembled.sample) + " sample, " + std::to_string(assembled.built) +
        " built; " + std::to_string(assembled.overridden) + " built ones replaced by hand-written ones)");

    const auto creditsPath = (std::filesystem::path(output).parent_path() / mkdict::creditsFileName).string();
    if (!mkdict::writeAtomically(creditsPath, mkdict::creditsText(), error)) return fail(error);
    if (!mkdict::writeAtomically(output, mkdict::dictionaryText(lines), error)) return fail(error);
    say("wrote " + output + " and " + creditsPath);
    return 0;
}
