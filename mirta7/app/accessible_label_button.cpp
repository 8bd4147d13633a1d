/*
 * Answers Qt's accessibility queries for a LabelButton as a push button, reading its text, down
 * and default flags, enabled state and buddy from the widget on each call. The name falls back to
 * the button's text, and the access key is the mnemonic marked in that text. The press action is
 * offered only while the button is enabled, and its key binding is that same access key.
 */
#include "mirta7/app/accessible_label_button.h"

#include <QKeySequence>

#include "mirta7/app/label_button.h"

namespace mirta7 {

AccessibleLabelButton::AccessibleLabelButton(LabelButton* button)
    : QAccessibleWidget(button, QAccessible::PushButton) {}

LabelButton* AccessibleLabelButton::button() const { return static_cast<LabelButton*>(widget()); }

QString AccessibleLabelButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Accelerator)
        return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    QString str = QAccessibleWidget::text(t);
    // With no name set elsewhere, a text such as "&Find" gives the name "Find": every ampersand is
    // dropped.
    if (t == QAccessible::Name && str.isEmpty()) str = QString(button()->text()).remove(u'&');
    return str;
}

QAccessible::State AccessibleLabelButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (button()->isDown()) state.pressed = true;
    if (button()->isDefault()) state.defaultButton = true;
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleLabelButton::relations(
    QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && button()->buddy() != nullptr)
        found.append({QAccessible::queryAccessibleInterface(button()->buddy()), QAccessible::Labelled});
    return found;
}

QStringList AccessibleLabelButton::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled()) names.prepend(pressAction());
    return names;
}

void AccessibleLabelButton::doAction(const QString& actionName) {
    // A press requested while the button is disabled goes to the base class instead of clicking.
    if (actionName == pressAction() && button()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleLabelButton::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {text(QAccessible::Accelerator)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace mirta7
