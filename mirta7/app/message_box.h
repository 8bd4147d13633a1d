#pragma once
// Every message the window shows goes through here: a modal box with an OK button.

#include <QString>
#include <functional>

class QWidget;

namespace mirta7 {

/// Shows the text in a modal message box titled "MIRTA7" with an OK button, and returns when it is
/// closed. While a hook is set, the hook gets the text instead and no box appears.
void showMessage(QWidget* parent, const QString& text);

/// Replaces the box by a function (the window tests record the messages); an empty hook restores it.
using MessageHook = std::function<void(const QString& text)>;
void setMessageHook(MessageHook hook);

}  // namespace mirta7
