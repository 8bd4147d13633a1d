#include "mirta7/adapters/qt/qt_result_view.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace mirta7 {

void QtResultView::setText(const std::u16string& text) {
    text_ = text;
    crlfBoxPositions_.clear();
    std::u16string boxText;
    boxText.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            crlfBoxPositions_.push_back(static_cast<int>(boxText.size()));
            boxText += u'\n';
            ++i;
        } else {
            boxText += text[i];
        }
    }
    const QString shown = QString::fromStdU16String(boxText);
    const QString before = box_.toPlainText();
    box_.setPlainText(shown);
    setCore_ = setBox_ = {0, 0};
    // Screen readers learn of the new page from the text change alone; a description holding the page
    // would have them read it a second time whenever the focus lands in the box.
    QAccessibleTextUpdateEvent update(&box_, 0, before, shown);
    QAccessible::updateAccessibility(&update);
}

int QtResultView::toBoxPosition(int corePosition) const {
    // Each CR LF before the position, and one that the position splits, takes one character less.
    int box = corePosition;
    for (std::size_t k = 0; k < crlfBoxPositions_.size(); ++k) {
        const int coreOfCr = crlfBoxPositions_[k] + static_cast<int>(k);
        if (coreOfCr >= corePosition) break;
        --box;
    }
    return std::max(box, 0);
}

int QtResultView::toCorePosition(int boxPosition) const {
    const auto before = std::lower_bound(crlfBoxPositions_.begin(), crlfBoxPositions_.end(), boxPosition);
    return boxPosition + static_cast<int>(before - crlfBoxPositions_.begin());
}

std::pair<int, int> QtResultView::coreSelection() const {
    const QTextCursor cursor = box_.textCursor();
    const std::pair<int, int> box{cursor.selectionStart(), cursor.selectionEnd()};
    if (box == setBox_) return setCore_;
    return {toCorePosition(box.first), toCorePosition(box.second)};
}

int QtResultView::selectionStart() const { return coreSelection().first; }

int QtResultView::selectionLength() const {
    const auto [start, end] = coreSelection();
    return end - start;
}

void QtResultView::select(int start, int length) {
    const int limit = static_cast<int>(text_.size());
    start = std::clamp(start, 0, limit);
    const int end = std::clamp(start + std::max(length, 0), 0, limit);
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(toBoxPosition(start));
    cursor.setPosition(toBoxPosition(end), QTextCursor::KeepAnchor);
    box_.setTextCursor(cursor);
    setCore_ = {start, end};
    setBox_ = {cursor.selectionStart(), cursor.selectionEnd()};
}

void QtResultView::setCaret(int pos) { select(pos, 0); }

void QtResultView::focus() {
    if (box_.isVisible() && box_.isEnabled()) box_.setFocus(Qt::OtherFocusReason);
}

}  // namespace mirta7
