#pragma once
// Reading the dictionary file into the word store.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "mirta7/dictionary/word_store.h"

namespace mirta7 {

/// What a load has to tell the user; the caller shows each message (the loader never prints).
struct LoadResult {
    WordStore store;
    std::vector<std::u16string> messages;
    bool readable = true;  ///< false when the file could not be read (the store is then empty)
};

/// The message given when the file holds more than kMaxEntries lines.
inline constexpr std::u16string_view kTooManyEntries = u"件数オーバー";

/// Sizes no dictionary reaches: a file or a line beyond them is hostile or not a dictionary at all. What
/// stands before the size is loaded; the rest is left out with a message.
struct LoadLimits {
    std::size_t fileBytes = std::size_t{256} << 20;
    std::size_t lineBytes = std::size_t{64} << 20;
};

/// `loadDictionary`: reads the whole file, which must be a regular file (it is opened without blocking,
/// so a FIFO or a device is refused, not waited on or read without end). It is UTF-8 when its bytes are
/// valid UTF-8 (a leading BOM is dropped), CP932 otherwise; invalid bytes become U+FFFD and never end the
/// load; UTF-16 is refused with a message. A line ends at CR LF or a lone CR, and a lone LF stays in the
/// line; but in a file without any CR (the usual text file on this system) LF ends the lines. Keeps the
/// first kMaxEntries lines; a longer file adds the message kTooManyEntries. A file that cannot be read
/// gives an empty store and the system's text for the error (or "Not a regular file"), a blank and the path.
LoadResult loadDictionary(const std::filesystem::path& path, const LoadLimits& limits = {});

/// The same for file contents already in memory (no open error is possible then).
LoadResult loadDictionaryText(std::string bytes, const LoadLimits& limits = {});

}  // namespace mirta7
