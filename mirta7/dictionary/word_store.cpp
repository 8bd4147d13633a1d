#include "mirta7/dictionary/word_store.h"

#include <algorithm>

#include "mirta7/dictionary/gloss_key.h"

namespace mirta7 {
namespace {

bool isAboveHeadwordUnits(char16_t c) { return c > kLastHeadwordUnit; }

}  // namespace

WordStore::WordStore(TextTable lines) : entries_(std::move(lines)) {
    std::u16string& text = entries_.buffer();
    std::size_t headwordFieldUnits = 0;
    std::size_t glossUnits = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::u16string_view line = entries_[i];
        const auto tab = line.find(u'\t');
        if (tab != std::u16string_view::npos) text[entries_.start(i) + tab] = u':';
        const auto colon = line.find(u':');
        headwordFieldUnits += std::min(colon, line.size());
        // A line without a colon is its own gloss too.
        glossUnits += colon == std::u16string_view::npos ? line.size() : line.size() - colon - 1;
    }

    // Reserved once: a key table that grew by doubling would hold its old and new buffers at the peak.
    headwordKeys_.reserve(size(), headwordFieldUnits + 2 * size());
    // Room for glosses whose voiced kana take two units each; pages never touched cost no memory.
    glossKeys_.reserve(size(), glossUnits * 2 + 2 * size());
    for (std::size_t i = 0; i < size(); ++i) {
        const std::u16string_view line = entries_[i];
        const auto colon = line.find(u':');
        const std::u16string_view gloss = colon == std::u16string_view::npos ? line : line.substr(colon + 1);
        // A blank line has no form at all, so the empty search word (key ";;") does not list it.
        if (!line.empty()) headwordKeys_.buffer().append(u";").append(line.substr(0, colon)).append(u";");
        headwordKeys_.close();
        // A gloss search always looks for a character above "z": a key without one can never match it and
        // is left empty. A gloss without one is not even mapped (its key would hold none), so that a long
        // Latin-letter gloss never has a second copy made.
        std::u16string& keys = glossKeys_.buffer();
        const std::size_t keyStart = keys.size();
        if (std::any_of(gloss.begin(), gloss.end(), isAboveHeadwordUnits)) {
            appendGlossKey(gloss, keys);
            if (std::none_of(keys.begin() + keyStart, keys.end(), isAboveHeadwordUnits))
                keys.resize(keyStart);
        }
        glossKeys_.close();
    }
}

}  // namespace mirta7
