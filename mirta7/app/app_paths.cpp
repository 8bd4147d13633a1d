#include "mirta7/app/app_paths.h"

#include <cstdlib>
#include <optional>

namespace mirta7 {
namespace {

/// An XDG variable counts only when it holds an absolute path.
std::optional<std::filesystem::path> xdgVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path home() {
    const char* value = std::getenv("HOME");
    return value != nullptr && value[0] != '\0' ? std::filesystem::path(value)
                                                : std::filesystem::path("/tmp");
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

std::filesystem::path lockDirectory() {
    if (const auto runtime = xdgVariable("XDG_RUNTIME_DIR")) return *runtime / "mirta7";
    return baseDirectory("XDG_CACHE_HOME", ".cache") / "mirta7";
}

}  // namespace mirta7
