#pragma once
// The accessible interface of every one-line text box of the program (the search box `Text2`).
//
// Qt 6.4's own interface for QLineEdit never returns from a word or sentence query at the end of the
// text (the screen reader's Ctrl+Right with the caret at the end hangs the program for good). This one
// answers every boundary at every offset, and otherwise tells what Qt's does: role, name, states, value,
// caret, selection and editing; the box itself still sends the text, caret and selection events.

#include <QAccessibleWidget>

class QLineEdit;

namespace mirta7 {

class AccessibleLineEdit final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
  public:
    explicit AccessibleLineEdit(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
    /// Qt's relations, and "labelled by" the LabelButton whose buddy the box is.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

    // Text: offsets count characters of the shown text; -1 stands for its end and -2 for the caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Editing, refused while the box is read-only.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit* lineEdit() const;
    int offsetOf(int offset) const;
};

/// Has Qt build an AccessibleLineEdit for every QLineEdit and an AccessibleLabelButton for every
/// LabelButton from now on; a second call does nothing.
void installAccessibleInterfaces();

}  // namespace mirta7
