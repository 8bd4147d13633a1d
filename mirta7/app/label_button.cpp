#include "mirta7/app/label_button.h"

#include <QEvent>

namespace mirta7 {

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    connect(this, &QPushButton::clicked, this, [this] { focusBuddy(Qt::OtherFocusReason); });
}

bool LabelButton::event(QEvent* event) {
    // The access key goes straight to the buddy: the button itself never takes the focus on the way.
    if (event->type() == QEvent::Shortcut && buddy_ != nullptr) {
        focusBuddy(Qt::ShortcutFocusReason);
        return true;
    }
    return QPushButton::event(event);
}

void LabelButton::focusBuddy(Qt::FocusReason reason) {
    if (buddy_ != nullptr && buddy_->isEnabled()) buddy_->setFocus(reason);
}

}  // namespace mirta7
