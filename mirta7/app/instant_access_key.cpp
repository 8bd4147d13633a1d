#include "mirta7/app/instant_access_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace mirta7 {
namespace {

// How long Qt's animated click shows the button pressed.
constexpr int kPressedLookMs = 100;

class InstantAccessKey final : public QObject {
  public:
    explicit InstantAccessKey(QAbstractButton& button) : QObject(&button), button_(button) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &button_ || event->type() != QEvent::Shortcut) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) return false;
        if (!button_.isEnabled()) return true;
        // Drawn pressed now; the click below acts at once and may run a whole reading before it
        // returns, so the released look is drawn by a timer.
        button_.setDown(true);
        button_.repaint();
        QTimer::singleShot(kPressedLookMs, &button_, [button = QPointer<QAbstractButton>(&button_)] {
            if (button && !button->isDown()) button->update();
        });
        button_.click();
        return true;
    }

  private:
    QAbstractButton& button_;
};

}  // namespace

void actOnAccessKeyPress(QAbstractButton& button) { button.installEventFilter(new InstantAccessKey(button)); }

}  // namespace mirta7
