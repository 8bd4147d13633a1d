#pragma once
// Where the window keeps its files on this desktop (the XDG base directories).

#include <filesystem>

namespace mirta7 {

/// $XDG_CONFIG_HOME/mirta7/mirta7.ini ($HOME/.config when the variable is unset or not absolute).
std::filesystem::path settingsFilePath();

/// $XDG_DATA_HOME/mirta7/mirtamemo.txt ($HOME/.local/share when unset or not absolute).
std::filesystem::path memoFilePath();

/// The folder of the single-copy lock: $XDG_RUNTIME_DIR/mirta7, or $XDG_CACHE_HOME/mirta7
/// ($HOME/.cache) when there is no runtime directory.
std::filesystem::path lockDirectory();

}  // namespace mirta7
