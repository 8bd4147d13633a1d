/*
 * Lists the places where a dictionary file may be and picks the first that exists. The order is
 * the program's folder, then the user's data home (XDG_DATA_HOME, else HOME/.local/share), then
 * each folder of XDG_DATA_DIRS, each with a mirta7 subfolder. The environment is read through a
 * passed-in lookup.
 */
#include "mirta7/dictionary/dictionary_location.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace mirta7 {
namespace {

constexpr std::string_view kDefaultDataDirs = "/usr/local/share:/usr/share";
constexpr const char* kDataSubdirectory = "mirta7";

/// The value of a variable, or nothing when it is unset or empty.
std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const char* name) {
    auto value = environment(name);
    // An empty variable counts as unset, so it falls back like a missing one.
    if (value && value->empty()) value.reset();
    return value;
}

}  // namespace

std::optional<std::string> systemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::vector<std::filesystem::path> dictionaryCandidates(const std::filesystem::path& exeDir,
                                                        const EnvironmentLookup& environment) {
    std::vector<std::filesystem::path> candidates{exeDir / kDictionaryFileName};
    const auto addDataDir = [&](const std::filesystem::path& dir) {
        // Relative entries are dropped, so the result never depends on the current folder.
        if (dir.is_absolute()) candidates.push_back(dir / kDataSubdirectory / kDictionaryFileName);
    };

    if (const auto dataHome = nonEmpty(environment, "XDG_DATA_HOME")) {
        addDataDir(*dataHome);
    } else if (const auto home = nonEmpty(environment, "HOME")) {
        addDataDir(std::filesystem::path(*home) / ".local" / "share");
    }

    const std::string dataDirs =
        nonEmpty(environment, "XDG_DATA_DIRS").value_or(std::string(kDefaultDataDirs));
    std::string_view rest = dataDirs;
    // For "/a::/b" the loop yields "/a", then an empty piece that is skipped, then "/b", whose
    // missing colon ends the loop.
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) addDataDir(std::filesystem::path(dir));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return candidates;
}

std::filesystem::path findDictionary(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& exeDir,
                                     const EnvironmentLookup& environment) {
    if (given) return *given;
    const auto candidates = dictionaryCandidates(exeDir, environment);
    for (const auto& candidate : candidates) {
        // An error while checking counts as absent instead of throwing.
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    // With nothing found, the path beside the program is returned, so the caller still has a path
    // to report.
    return candidates.front();
}

}  // namespace mirta7
