#include "mirta7/dictionary/result_pages.h"

#include <algorithm>

#include "mirta7/dictionary/search_pattern.h"
#include "mirta7/dictionary/text_finder.h"

namespace mirta7 {
namespace {

bool isHeadwordSearch(std::u16string_view key) {
    return std::all_of(key.begin(), key.end(), [](char16_t c) { return c <= kLastHeadwordUnit; });
}

/// Collects matches until the page is full.
class Page {
  public:
    Page(const WordStore& store, SearchState& state) : store_(store), state_(state) {}

    /// Adds entry i; true when that made the page full.
    bool add(std::size_t i) {
        text_ += store_.entry(i);
        text_ += kLineBreak;
        if (++hits_ <= kPageHitLimit && text_.size() <= kPageUnitLimit) return false;
        text_ += kContinuationLine;
        state_.continueEnabled = true;
        state_.resumeIndex = i + 1;
        return true;
    }

    std::u16string take() { return std::move(text_); }

  private:
    const WordStore& store_;
    SearchState& state_;
    std::u16string text_;
    std::size_t hits_ = 0;
};

}  // namespace

bool keyMatches(std::u16string_view entryKey, std::u16string_view searchKey, std::u16string_view searchTail) {
    auto found = entryKey.find(searchKey);
    if (searchTail.empty()) return found != std::u16string_view::npos;
    // The ending is looked for from one unit after where the key starts, so it may overlap the key's text.
    while (found != std::u16string_view::npos) {
        entryKey.remove_prefix(found + 1);
        const auto formEnd = entryKey.find(u';');
        if (formEnd == std::u16string_view::npos) return false;
        if (entryKey.substr(0, formEnd + 1).ends_with(searchTail)) return true;
        entryKey.remove_prefix(formEnd);
        found = entryKey.find(searchKey);
    }
    return false;
}

std::u16string kensakuSBNEW02(const WordStore& store, SearchState& state, std::size_t start) {
    state.continueEnabled = false;
    Page page(store, state);
    const std::size_t count = store.size();
    // "*" lists every entry, and so does the empty key of "**" (blank lines included).
    if (state.searchKey == u"*" || (state.searchKey.empty() && state.searchTail.empty())) {
        for (std::size_t i = start; i < count; ++i) {
            if (page.add(i)) break;
        }
        return page.take();
    }

    // One scan through the keys of all entries; a hit that runs across the end of a key is no hit. A
    // matching key holds both searchKey and searchTail, so the scan looks for the longer (the rarer) one.
    const TextTable& keys = isHeadwordSearch(state.searchKey) ? store.headwordKeys() : store.glossKeys();
    const TextFinder finder(state.searchTail.size() >= state.searchKey.size() ? state.searchTail
                                                                              : state.searchKey);
    const std::u16string_view all = keys.all();
    std::size_t i = start;
    std::size_t from = i < count ? keys.start(i) : all.size();
    while (i < count) {
        const std::size_t hit = finder.find(all, from);
        if (hit == std::u16string_view::npos) break;
        while (keys.start(i + 1) <= hit) ++i;
        if (hit + finder.size() > keys.start(i + 1)) {
            from = hit + 1;
            continue;
        }
        if (keyMatches(keys[i], state.searchKey, state.searchTail) && page.add(i)) break;
        ++i;
        from = keys.start(i);
    }
    return page.take();
}

std::u16string kensakuSBNEW0(const WordStore& store, SearchState& state, std::u16string_view typed,
                             bool prefixSearch) {
    state.continueEnabled = false;
    SearchPattern pattern = makePattern(searchWord(typed, prefixSearch));
    state.searchKey = std::move(pattern.key);
    state.searchTail = std::move(pattern.tail);
    state.resumeIndex = 0;
    std::u16string page = kensakuSBNEW02(store, state, 0);
    return page.empty() ? std::u16string(kNotFoundPage) : page;
}

std::u16string continuePage(const WordStore& store, SearchState& state) {
    std::u16string page = kensakuSBNEW02(store, state, state.resumeIndex);
    const bool onlySpaces = page.find_first_not_of(u' ') == std::u16string::npos;
    return onlySpaces ? std::u16string(kSearchCompletePage) : page;
}

}  // namespace mirta7
