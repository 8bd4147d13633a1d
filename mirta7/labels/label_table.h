#pragma once
// The dictionary's field labels ("【医】") and what the voice says in their place.

#include <string_view>
#include <vector>

namespace mirta7 {

/// One row of the label table: a label with its brackets and its spoken reading (half-width katakana).
struct LabelPair {
    std::u16string_view label;
    std::u16string_view reading;
};

/// `labelTable`: the labels in lookup order. Built once at start-up and only read afterwards.
struct LabelTable {
    std::vector<LabelPair> rows;

    /// The reading of the first row whose label equals `label` exactly; the lookup stops at the first
    /// row with an empty label. Empty when no row matches (also for a table not yet filled).
    std::u16string_view readingOf(std::u16string_view label) const;
};

/// Fills `labelTable` with the 92 labels the dictionary uses, replacing whatever it held.
void initLabelTable(LabelTable& labelTable);

}  // namespace mirta7
