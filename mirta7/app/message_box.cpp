#include "mirta7/app/message_box.h"

#include <QMessageBox>

namespace mirta7 {
namespace {

MessageHook& messageHook() {
    static MessageHook hook;
    return hook;
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("MIRTA7"), text, QMessageBox::Ok, parent);
    // The text reaches screen readers once, through the box's label; no description repeats it.
    box.setAccessibleName(QStringLiteral("MIRTA7"));
    box.exec();
}

void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }

}  // namespace mirta7
