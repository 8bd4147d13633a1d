#pragma once
// The end of the window's session (SIGTERM, SIGHUP, SIGINT) as a Qt signal, so it takes the exit steps.

#include <QObject>

class QSocketNotifier;

namespace mirta7 {

/// While it lives, the three signals are caught and raise terminated() in the event loop — also in a
/// nested one, such as the wait for the speech engine. A termination the event loop has not taken up
/// within a few seconds (the window held up in a system call) ends the program as the signal would
/// have without being caught. Uses the alarm signal for that. One instance per program.
class TerminationSignal final : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

  signals:
    void terminated();

  private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mirta7
