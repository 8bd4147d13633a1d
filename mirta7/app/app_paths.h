#pragma once
// Where the window keeps its files on this desktop (the XDG base directories).

#include <filesystem>
#include <vector>

namespace mirta7 {

/// The home below is $HOME, or the home of the password database when HOME is unset or not absolute.

/// $XDG_CONFIG_HOME/mirta7/mirta7.ini ($HOME/.config when the variable is unset or not absolute).
std::filesystem::path settingsFilePath();

/// $XDG_DATA_HOME/mirta7/mirtamemo.txt ($HOME/.local/share when unset or not absolute).
std::filesystem::path memoFilePath();

/// The folder of the single-copy lock: $XDG_RUNTIME_DIR/mirta7, or $XDG_CACHE_HOME/mirta7
/// ($HOME/.cache) when there is no runtime directory.
std::filesystem::path lockDirectory();

/// Where the lock goes when the lock folder cannot hold it, in order: the cache folder
/// ($XDG_CACHE_HOME/mirta7), then /tmp/mirta7-UID; the lock folder itself is left out. Every copy
/// tries them in the same order, so a second copy still finds the first one's lock.
std::vector<std::filesystem::path> lockFallbacks();

}  // namespace mirta7
