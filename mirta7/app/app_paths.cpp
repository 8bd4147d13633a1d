#include "mirta7/app/app_paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/home_folder.h"
#include "mirta7/adapters/posix/exchange_folder.h"

namespace mirta7 {
namespace {

/// An XDG variable counts only when it holds an absolute path.
std::optional<std::filesystem::path> xdgVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

/// Without HOME the password database knows the home; a shared folder such as /tmp never stands in.
/// A user known to neither gets a new private folder for this run.
std::filesystem::path home() {
    if (std::string known = common::homeFolder(); !known.empty()) return known;
    static const std::string fresh = [] {
        std::string folder;
        makeFreshFolder(folder);
        return folder;
    }();
    return fresh;
}

std::filesystem::path baseDirectory(const char* variable, const char* homeRelative) {
    return xdgVariable(variable).value_or(home() / homeRelative);
}

}  // namespace

std::filesystem::path settingsFilePath() {
    return baseDirectory("XDG_CONFIG_HOME", ".config") / "mirta7" / "mirta7.ini";
}

std::filesystem::path memoFilePath() {
    return baseDirectory("XDG_DATA_HOME", ".local/share") / "mirta7" / "mirtamemo.txt";
}

std::filesystem::path lockDirectory() { return exchangeFolder(); }

std::vector<std::filesystem::path> lockFallbacks() {
    std::vector<std::filesystem::path> places{
        baseDirectory("XDG_CACHE_HOME", ".cache") / "mirta7",
        std::filesystem::path("/tmp") / ("mirta7-" + std::to_string(::geteuid())),
    };
    std::erase(places, lockDirectory());
    return places;
}

}  // namespace mirta7
