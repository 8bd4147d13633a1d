#pragma once
// Helpers shared by the dictionary tests.

#include <string>
#include <string_view>
#include <vector>

#include "common/utf.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "tests/support/text_cases.h"

namespace mirta7::testing {

/// A store made of the given lines (UTF-8, TAB between headword and gloss), as if loaded from a file.
inline WordStore storeOf(const std::vector<std::string>& lines) {
    std::string file;
    for (const auto& line : lines) file += line + "\r\n";
    return loadDictionaryText(file).store;
}

/// Entries of a store in UTF-8, for readable failures.
inline std::vector<std::string> entriesOf(const WordStore& store) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < store.size(); ++i) entries.push_back(common::toUtf8(store.entry(i)));
    return entries;
}

}  // namespace mirta7::testing
