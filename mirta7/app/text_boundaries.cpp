#include "mirta7/app/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace mirta7 {
namespace {

constexpr bool isCaretMark(QChar c) { return c == u'^' || c == u'~'; }

/// True for a word boundary that cuts a caret-notation letter such as "c^" off its word.
bool cutsCaretLetter(QStringView text, int pos) {
    const auto letter = [&](int i) { return i >= 0 && i < text.size() && text[i].isLetter(); };
    if (isCaretMark(text[pos]) && letter(pos - 1)) return true;
    return pos >= 2 && isCaretMark(text[pos - 1]) && letter(pos - 2) && letter(pos);
}

/// Every edge between two items, 0 and the text's length included, ascending.
std::vector<int> itemEdges(QStringView text, QAccessible::TextBoundaryType kind) {
    const int length = int(text.size());
    std::vector<int> edges{0};
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    switch (kind) {
        case QAccessible::CharBoundary:
            break;
        case QAccessible::WordBoundary:
            finderType = QTextBoundaryFinder::Word;
            break;
        case QAccessible::SentenceBoundary:
            finderType = QTextBoundaryFinder::Sentence;
            break;
        default:  // line, paragraph, none: the whole line
            if (length > 0) edges.push_back(length);
            return edges;
    }
    QTextBoundaryFinder finder(finderType, text.data(), int(text.size()));
    // toNextBoundary() answers -1 once the end is passed, so the loop stops at the text's length.
    for (int pos = finder.toNextBoundary(); pos > 0 && pos <= length; pos = finder.toNextBoundary()) {
        if (pos < length && kind == QAccessible::WordBoundary && cutsCaretLetter(text, pos)) continue;
        edges.push_back(pos);
        if (pos == length) break;
    }
    if (edges.back() != length) edges.push_back(length);
    return edges;
}

}  // namespace

TextItem textItem(QStringView text, int offset, QAccessible::TextBoundaryType kind, ItemSide side) {
    const int length = int(text.size());
    if (offset < 0 || offset > length) return {};
    if (length == 0) return {0, 0};
    const std::vector<int> edges = itemEdges(text, kind);
    // The item the offset starts or stands in; at the very end, the empty one after the last.
    const auto next = std::upper_bound(edges.begin(), edges.end(), offset);
    const TextItem at = next == edges.end() ? TextItem{length, length} : TextItem{*(next - 1), *next};
    switch (side) {
        case ItemSide::At:
            // With the caret at the end, the last word, sentence or line is the one the user is on.
            if (at.start == length && kind != QAccessible::CharBoundary) return {*(edges.end() - 2), length};
            return at;
        case ItemSide::Before: {
            if (at.start == 0) return {0, 0};
            const auto start = std::lower_bound(edges.begin(), edges.end(), at.start);
            return {*(start - 1), at.start};
        }
        case ItemSide::After: {
            if (at.end == length) return {length, length};
            return {at.end, *std::upper_bound(edges.begin(), edges.end(), at.end)};
        }
    }
    return {};
}

}  // namespace mirta7
