/*
 * Finds one UTF-16 pattern using Boyer-Moore-Horspool. The constructor builds a 256-entry shift
 * table from the pattern once. Each find call then steps through the text by the shift for the low
 * byte of the unit under the pattern's last position.
 */
#include "mirta7/dictionary/text_finder.h"

#include <algorithm>

namespace mirta7 {

TextFinder::TextFinder(std::u16string_view pattern) : pattern_(pattern) {
    const auto m = static_cast<std::uint32_t>(pattern_.size());
    shift_.fill(std::max<std::uint32_t>(m, 1));
    // A later i overwrites an earlier one, so the rightmost occurrence sets the shift. For "ab;",
    // 'a' gets 2, 'b' gets 1 and every other byte gets 3.
    for (std::uint32_t i = 0; i + 1 < m; ++i) shift_[pattern_[i] & 0xFF] = m - 1 - i;
}

std::size_t TextFinder::find(std::u16string_view text, std::size_t from) const {
    const std::size_t m = pattern_.size();
    if (from > text.size()) return std::u16string_view::npos;
    if (m == 0) return from;
    if (m == 1) return text.find(pattern_[0], from);
    const char16_t* data = text.data();
    const char16_t lastUnit = pattern_[m - 1];
    for (std::size_t pos = from; pos + m <= text.size();) {
        const char16_t c = data[pos + m - 1];
        if (c == lastUnit && std::equal(pattern_.begin(), pattern_.end() - 1, data + pos)) return pos;
        pos += shift_[c & 0xFF];
    }
    return std::u16string_view::npos;
}

}  // namespace mirta7
