#pragma once
// Where the dictionary file is looked for.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mirta7 {

/// The dictionary's file name, wherever it lies.
inline constexpr const char* kDictionaryFileName = "mirta7dic.txt";

/// Reads one environment variable (nothing when it is not set).
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

/// The process environment.
std::optional<std::string> systemEnvironment(const char* name);

/// The places looked at, in order: beside the executable, $XDG_DATA_HOME/mirta7 (default
/// ~/.local/share/mirta7), then each $XDG_DATA_DIRS entry + /mirta7 (default /usr/local/share:/usr/share).
/// Empty and relative directory entries are left out, as the base directory rules ask.
std::vector<std::filesystem::path> dictionaryCandidates(
    const std::filesystem::path& exeDir, const EnvironmentLookup& environment = systemEnvironment);

/// The dictionary to load: `given` (--dictionary) when there is one, else the first candidate that exists,
/// else the file beside the executable (whose load then reports it missing).
std::filesystem::path findDictionary(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& exeDir,
                                     const EnvironmentLookup& environment = systemEnvironment);

}  // namespace mirta7
