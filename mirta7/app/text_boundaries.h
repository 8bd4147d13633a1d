#pragma once
// Where the character, word, sentence or line around a position starts and ends in a one-line text, as a
// screen reader asks when the user moves the caret by such steps.

#include <QAccessible>
#include <QStringView>

namespace mirta7 {

/// A piece of the text from `start` up to, not including, `end`; both -1 for a position outside the text.
struct TextItem {
    int start = -1;
    int end = -1;
    bool operator==(const TextItem&) const = default;
};

/// Which item a query wants: the one at the position, the one before it, or the one after it.
enum class ItemSide { At, Before, After };

/// The item of the given kind on the given side of `offset` (0 to the text's length). Every kind of
/// boundary answers at every offset: at the end of the text a character is empty and a word or sentence
/// is the last one; nothing before the first item or after the last is an empty item at that edge.
/// Line, paragraph and no boundary all mean the whole text, the box having one line. A letter followed
/// by "^" or "~" (caret notation) stays in one word with it and the letters after it.
TextItem textItem(QStringView text, int offset, QAccessible::TextBoundaryType kind, ItemSide side);

}  // namespace mirta7
