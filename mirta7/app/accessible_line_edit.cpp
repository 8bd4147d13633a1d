/*
 * Gives every QLineEdit an accessible interface that answers text, selection, caret, geometry and
 * editing queries from the box's displayed text, and registers it through one Qt factory together
 * with AccessibleLabelButton for LabelButton. Every offset first passes through offsetOf, which
 * turns -2 into the caret and -1 into the text's end; the selection, range and editing methods
 * then clamp it into the shown text. Boundary queries go to textItem and are cut out by itemText.
 * All editing goes through replaceText, which works through the box's selection and insert.
 */
#include "mirta7/app/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "mirta7/app/accessible_label_button.h"
#include "mirta7/app/label_button.h"
#include "mirta7/app/text_boundaries.h"

namespace mirta7 {
namespace {

// A negative start means textItem found no item: the offsets are passed on as they came, with an
// empty string.
QString itemText(const QString& shown, TextItem item, int* startOffset, int* endOffset) {
    *startOffset = item.start;
    *endOffset = item.end;
    return item.start < 0 ? QString() : shown.mid(item.start, item.end - item.start);
}

// Qt calls this with the class name it is looking up; returning null for any other class lets Qt's
// own interfaces serve it.
QAccessibleInterface* interfaceFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String(LabelButton::staticMetaObject.className()))
        return new AccessibleLabelButton(static_cast<LabelButton*>(object));
    return nullptr;
}

}  // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* AccessibleLineEdit::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

// Resolves the two special offsets; any other value, even one out of range, comes back unchanged
// for the caller to clamp.
int AccessibleLineEdit::offsetOf(int offset) const {
    if (offset == -2) return lineEdit()->cursorPosition();
    if (offset == -1) return characterCount();
    return offset;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const {
    // displayText is used, so in a password mode the value holds the mask characters rather than
    // what was typed.
    if (t == QAccessible::Value) return lineEdit()->displayText();
    QString str = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && str.isEmpty()) str = lineEdit()->placeholderText();
    return str;
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!lineEdit()->isReadOnly()) lineEdit()->setText(text);
}

QAccessible::State AccessibleLineEdit::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (lineEdit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (lineEdit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLineEdit::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    // The label is found by scanning only the direct LabelButton children of the box's parent for
    // one whose buddy is this box.
    if ((match & QAccessible::Label) && widget()->parentWidget() != nullptr) {
        for (LabelButton* label :
             widget()->parentWidget()->findChildren<LabelButton*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == widget())
                found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    }
    return found;
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // There is at most one selection: any other index, or no selected text, reports 0 to 0.
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) return;
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const { return lineEdit()->hasSelectedText() ? 1 : 0; }

void AccessibleLineEdit::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) lineEdit()->deselect();
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int length = characterCount();
    // Each end lands in 0..length, but the end is not clamped to the start, so a reversed pair
    // reaches QLineEdit as a negative length.
    startOffset = std::clamp(offsetOf(startOffset), 0, length);
    endOffset = std::clamp(offsetOf(endOffset), 0, length);
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::cursorPosition() const { return lineEdit()->cursorPosition(); }

void AccessibleLineEdit::setCursorPosition(int position) {
    lineEdit()->setCursorPosition(offsetOf(position));
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const {
    const QString shown = lineEdit()->displayText();
    startOffset = std::clamp(offsetOf(startOffset), 0, int(shown.size()));
    // The end is clamped to the start, so a reversed pair such as (5, 2) on "hello" gives start 5,
    // end 5 and the empty string.
    endOffset = std::clamp(offsetOf(endOffset), startOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

// The three boundary queries differ only in the side passed to textItem; each reads the shown text
// afresh.
QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const QString shown = lineEdit()->displayText();
    return itemText(shown, textItem(shown, offsetOf(offset), boundaryType, ItemSide::Before), startOffset,
                    endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const QString shown = lineEdit()->displayText();
    return itemText(shown, textItem(shown, offsetOf(offset), boundaryType, ItemSide::After), startOffset,
                    endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const QString shown = lineEdit()->displayText();
    return itemText(shown, textItem(shown, offsetOf(offset), boundaryType, ItemSide::At), startOffset,
                    endOffset);
}

int AccessibleLineEdit::characterCount() const { return int(lineEdit()->displayText().size()); }

QRect AccessibleLineEdit::characterRect(int offset) const {
    const QString shown = lineEdit()->displayText();
    offset = offsetOf(offset);
    // Offsets at or past the end, including -1 resolved to the length, get an empty rectangle.
    if (offset < 0 || offset >= shown.size()) return {};
    // Measured from the caret, whose place the box reports with its scrolling already applied.
    const QFontMetrics metrics(lineEdit()->font());
    const QRect caret = lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = lineEdit()->cursorPosition();
    // The reported rectangle stands centred on the caret's line.
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(caretAt));
    // Example: with the caret at 3 and offset 5, x lies right of the caret's centre by the width
    // of characters 3 and 4; the width is that of character 5 alone.
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    // Accessibility rectangles are in screen coordinates, hence the mapping from the box.
    return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const {
    const QPoint local = lineEdit()->mapFromGlobal(point);
    if (!lineEdit()->rect().contains(local)) return -1;
    // The box gives the caret place nearest the point; the character asked for may be the one before it.
    const int nearest = lineEdit()->cursorPositionAt(local);
    // Example: a point in the right half of character 4 gives nearest 5; character 4's rectangle
    // contains the point, so 4 is returned.
    return nearest > 0 && characterRect(nearest - 1).contains(point) ? nearest - 1 : nearest;
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int /*endIndex*/) {
    // Only the start is used: moving the caret there makes the box scroll it into view.
    lineEdit()->setCursorPosition(std::clamp(offsetOf(startIndex), 0, characterCount()));
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offsetOf(offset);
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void AccessibleLineEdit::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    // A reversed pair such as (5, 2) clamps to 5..5 and becomes an insertion at 5.
    if (lineEdit()->isReadOnly()) return;
    const int length = characterCount();
    startOffset = std::clamp(offsetOf(startOffset), 0, length);
    endOffset = std::clamp(offsetOf(endOffset), startOffset, length);
    // Through the selection, so the box's undo, length limit and validator all apply.
    lineEdit()->setSelection(startOffset, endOffset - startOffset);
    lineEdit()->insert(text);
}

void installAccessibleInterfaces() {
    // The lambda runs only on the first call, so Qt is given the factory once.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace mirta7
