#pragma once
// The window's ProcessRunner: QProcess, waited for in a nested event loop so the window stays responsive.

#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <vector>

#include "mirta7/ports/process_runner.h"

namespace mirta7 {

/// run() returns once the process has ended; meanwhile window events are delivered (no polling), so
/// any handler may run inside the wait, including one that calls run() again — the waits then end in
/// reverse order. Each process runs in its own process group; stopSpeech() terminates the group of the
/// most recently started speech process that still runs, waited for or not, so it and any child it
/// started go silent at once; a waited-for engine that ignores SIGTERM is killed half a second later.
/// A stop leaves the converter (a process that is not speech) alone; instead a waited-for converter that
/// has not ended within converterLimitMs is taken as hung and ended, so a reading can never wait forever;
/// a command's own time limit is kept the same way. pause() waits in a nested event loop as well, and
/// stopSpeech() ends every pause in progress.
/// Needs a QCoreApplication; use from the GUI thread only.
class QtProcessRunner final : public QObject, public ProcessRunner {
    Q_OBJECT
  public:
    /// The converter needs well under a second even for a megabyte of text.
    static constexpr int kConverterLimitMs = 30000;

    explicit QtProcessRunner(QObject* parent = nullptr, int converterLimitMs = kConverterLimitMs);
    ~QtProcessRunner() override;

    ProcessOutcome run(const ProcessCommand& command) override;
    ProcessOutcome startDetached(const ProcessCommand& command) override;
    void stopSpeech() override;
    void pause(int ms) override;
    /// Kills every waited-for process that is not speech (the converter) with whatever it started. For
    /// the program's end: a hung converter must not outlive it. Speech is left to finish.
    void endConverters();

  private:
    struct Running {
        QProcess* process = nullptr;  ///< waited for by run(), which owns it; null for a detached one
        qint64 pid = 0;               ///< also its process group; a detached one is our child until collected
        bool isSpeech = false;
    };
    int converterLimitMs_;
    std::vector<Running> running_;     ///< started processes that may still run, oldest first
    std::vector<QEventLoop*> pauses_;  ///< the pauses in progress, outermost first
};

}  // namespace mirta7
