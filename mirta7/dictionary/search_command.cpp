/*
 * Runs the command-line search from argument parsing to output. It parses the arguments into a
 * request, finds and loads the dictionary, and prints every load message. It then drives the same
 * search state the window uses: one new search, then continuation pages while a page ends full and
 * the page budget allows. Each page is converted to UTF-8 as it is written.
 */
#include "mirta7/dictionary/search_command.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "common/utf.h"
#include "mirta7/dictionary/dictionary_location.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"

namespace mirta7 {
namespace {

constexpr std::string_view kUsage =
    "usage: mirta7 --search TEXT [--prefix] [--pages N] [--dictionary PATH]\n";

struct SearchRequest {
    std::string text;
    bool prefix = false;
    std::size_t pages = 1;  ///< 0: every page
    std::optional<std::filesystem::path> dictionary;
};

/// The request, or the reason it is not one.
std::optional<SearchRequest> parse(int argc, char** argv, std::string& problem) {
    SearchRequest request;
    bool haveText = false;
    // Flags are read left to right, so a repeated flag keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--search" || arg == "--pages" || arg == "--dictionary";
        // This check comes before any argv[++i], so a value-taking flag at the end never reads
        // past argc.
        if (takesValue && i + 1 >= argc) {
            problem = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        if (arg == "--search") {
            request.text = argv[++i];
            haveText = true;
        } else if (arg == "--prefix") {
            request.prefix = true;
        } else if (arg == "--pages") {
            const std::string_view value = argv[++i];
            // Parsing into an unsigned size turns away a sign, an empty value and an overflow. The
            // end check turns away trailing text, so "3x" fails.
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), request.pages);
            if (error != std::errc() || end != value.data() + value.size()) {
                problem = "--pages needs a whole number, 0 or more: " + std::string(value);
                return std::nullopt;
            }
        } else if (arg == "--dictionary") {
            request.dictionary = std::filesystem::path(argv[++i]);
        } else {
            problem = "unknown argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    if (!haveText) {
        problem = "--search TEXT is missing";
        return std::nullopt;
    }
    return request;
}

}  // namespace

bool isSearchCommand(int argc, char** argv) {
    // Any argument equal to "--search" counts, including one given as the value of another flag.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--search") return true;
    }
    return false;
}

int runSearchCommand(int argc, char** argv, const std::filesystem::path& exeDir, std::ostream& out,
                     std::ostream& err) {
    std::string problem;
    const auto request = parse(argc, argv, problem);
    if (!request) {
        err << "mirta7: " << problem << '\n' << kUsage;
        return 2;
    }

    const auto path = findDictionary(request->dictionary, exeDir);
    const LoadResult loaded = loadDictionary(path);
    // Messages print before the readable check, so the reason for a failure shows above the final
    // line.
    for (const auto& message : loaded.messages) err << "mirta7: " << common::toUtf8(message) << '\n';
    // Unlike the window, a script must not take a missing dictionary for an empty result.
    if (!loaded.readable) {
        err << "mirta7: cannot read the dictionary " << path.string() << '\n';
        return 1;
    }

    SearchState state;
    out << common::toUtf8(
        kensakuSBNEW0(loaded.store, state, common::fromUtf8(request->text), request->prefix));
    // The first page is already written, so shown starts at 1. With --pages 3, continuePage runs
    // at most twice. A page that is not full clears continueEnabled and ends the loop early.
    for (std::size_t shown = 1; state.continueEnabled && (request->pages == 0 || shown < request->pages);
         ++shown) {
        out << common::toUtf8(continuePage(loaded.store, state));
    }
    out.flush();
    // The stream's state after the flush reports any failed write as exit code 1.
    return out ? 0 : 1;
}

}  // namespace mirta7
