#pragma once
// The accessible interface of a LabelButton: a push button, as Qt tells it, that is the label of its buddy.

#include <QAccessibleWidget>

namespace mirta7 {

class LabelButton;

/// Role, name, access key, states and actions of a push button; its relations add "label for" the buddy,
/// the other half of the buddy's "labelled by".
class AccessibleLabelButton final : public QAccessibleWidget {
  public:
    explicit AccessibleLabelButton(LabelButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    LabelButton* button() const;
};

}  // namespace mirta7
