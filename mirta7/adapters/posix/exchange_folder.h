#pragma once
// The private folder through which mirta7 and the kana converter pass text as files.

#include <string>

namespace mirta7 {

/// Where the exchange files live: $XDG_RUNTIME_DIR/mirta7, or $XDG_CACHE_HOME/mirta7 (default
/// ~/.cache/mirta7) when no absolute runtime directory is set; empty when there is no home directory
/// either. Only the path; nothing is created.
std::string exchangeFolder();

/// Creates the folder (and any missing parents) with mode 0700 if it does not exist yet.
/// Returns an empty text on success, else the reason it cannot be used.
std::string ensureFolder(const std::string& folder);

}  // namespace mirta7
