#pragma once
// Reading and replacing the window's own files so that nothing is lost and nothing planted is followed.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mirta7 {

/// What reading a whole file gave.
struct FileContent {
    bool exists = false;  ///< false: there is no file (not an error)
    std::string bytes;
    std::string error;  ///< the system's text when the file is there but could not be read
};

/// Reads the whole file, never waiting on a pipe or a device: only a plain file of at most maxBytes
/// is read. followLink false: a symbolic link at the path is not read (an error).
FileContent readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, bool followLink = true);

/// Makes `bytes` the new content of `file`: written into a new temporary file beside it (created
/// exclusively), flushed to disk, then renamed over it, so a failure at any step leaves the old file as
/// it was. A symbolic link at the path is replaced, not followed. The file keeps its permissions; a new
/// one gets the usual ones (0666 less the umask). Returns an empty text, else the system's error text.
std::string replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Creates the folder of the file (and its parents) when missing. Returns an empty text, else the
/// system's error text.
std::string makeParentFolder(const std::filesystem::path& file);

}  // namespace mirta7
