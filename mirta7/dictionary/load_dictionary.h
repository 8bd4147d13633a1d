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

/// `loadDictionary`: reads the whole file. It is UTF-8 when its bytes are valid UTF-8 (a leading BOM is
/// dropped), CP932 otherwise; invalid bytes become U+FFFD and never end the load. A line ends at CR LF or a
/// lone CR; a lone LF stays in the line. Keeps the first kMaxEntries lines; a longer file adds the message
/// kTooManyEntries. A file that cannot be read gives an empty store and the system's text for the error,
/// a blank and the path.
LoadResult loadDictionary(const std::filesystem::path& path);

/// The same for file contents already in memory (no error message is possible then).
LoadResult loadDictionaryText(std::string bytes);

}  // namespace mirta7
