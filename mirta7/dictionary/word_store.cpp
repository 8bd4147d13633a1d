#include "mirta7/dictionary/word_store.h"

#include <algorithm>

#include "mirta7/dictionary/gloss_key.h"

namespace mirta7 {

WordStore::WordStore(TextTable lines) : entries_(std::move(lines)) {
    std::u16string& text = entries_.buffer();
    std::size_t headwordFieldUnits = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const std::u16string_view line = entries_[i];
        const auto tab = line.find(u'\t');
        if (tab != std::u16string_view::npos) text[entries_.start(i) + tab] = u':';
        headwordFieldUnits += std::min(line.find(u':'), line.size());
    }

    headwordKeys_.reserve(size(), headwordFieldUnits + 2 * size());
    // Room for glosses whose voiced kana take two units each; pages never touched cost no memory.
    glossKeys_.reserve(size(), (text.size() - headwordFieldUnits) * 3 / 2 + 2 * size());
    for (std::size_t i = 0; i < size(); ++i) {
        const std::u16string_view line = entries_[i];
        const auto colon = line.find(u':');
        const std::u16string_view gloss = colon == std::u16string_view::npos ? line : line.substr(colon + 1);
        // A blank line has no form at all, so the empty search word (key ";;") does not list it.
        if (!line.empty()) headwordKeys_.buffer().append(u";").append(line.substr(0, colon)).append(u";");
        headwordKeys_.close();
        appendGlossKey(gloss, glossKeys_.buffer());
        glossKeys_.close();
    }
}

}  // namespace mirta7
