#pragma once
// From the typed text to the pattern the result pages look for.

#include <string>
#include <string_view>

namespace mirta7 {

/// `searchKey` and `searchTail`: what an entry's key must contain, and the ending (with ";") that the form
/// found through the key must have (empty: any).
struct SearchPattern {
    std::u16string key;
    std::u16string tail;
    bool operator==(const SearchPattern&) const = default;
};

/// The search word: the typed text without spaces or ideographic spaces at either end, mapped by
/// toNarrowKatakana, every "x" and "~" after the first character made "^", and "*" appended for a prefix
/// search.
std::u16string searchWord(std::u16string_view typed, bool prefixSearch);

/// The pattern of a search word. Only a star at its start, its first star and a star at its end (or the
/// second one after a leading star) are wildcards; any other star is an ordinary character.
SearchPattern makePattern(std::u16string_view word);

}  // namespace mirta7
