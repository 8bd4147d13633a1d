#pragma once
// The private folder through which mirta7 and the kana converter pass text as files.

#include <string>

namespace mirta7 {

/// Where the exchange files live: $XDG_RUNTIME_DIR/mirta7, or $XDG_CACHE_HOME/mirta7 (default
/// ~/.cache/mirta7) when no absolute runtime directory is set; empty when there is no home directory
/// either. Only the path; nothing is created.
std::string exchangeFolder();

/// Makes sure the folder is private to this user: creates it (and any missing parents) with mode 0700
/// when it does not exist, and takes an existing one only when it is a real folder (not a symbolic link)
/// owned by this user, whose mode is then narrowed to 0700. Returns an empty text on success, else the
/// reason it cannot be used; a folder that is refused is left as it stands.
std::string ensureFolder(const std::string& folder);

/// Creates a new folder of this user alone (mode 0700, a name no one else can have taken) in the
/// temporary directory ($TMPDIR, else /tmp) and puts its path into `folder`. Returns an empty text on
/// success, else the reason.
std::string makeFreshFolder(std::string& folder);

}  // namespace mirta7
