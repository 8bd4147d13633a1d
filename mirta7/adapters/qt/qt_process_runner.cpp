#include "mirta7/adapters/qt/qt_process_runner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "mirta7/adapters/posix/spawn_process_runner.h"

namespace mirta7 {
namespace {

// An engine that ignores the polite request is killed after this long, so a hung engine cannot hold a wait.
constexpr int kKillAfterMs = 500;

QStringList toQStringList(const std::vector<std::string>& args) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(args.size()));
    for (const std::string& arg : args) list.append(QString::fromStdString(arg));
    return list;
}

void prepare(QProcess& process, const ProcessCommand& command) {
    process.setProgram(QString::fromStdString(command.program));
    process.setArguments(toQStringList(command.args));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(command.stdoutPath.empty() ? QProcess::nullDevice()
                                                             : QString::fromStdString(command.stdoutPath));
    // The engine's complaints reach the terminal the program was started from.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its own process group, so a stop silences whatever the engine started as well.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

// Signals the process group a child of ours leads. Only called while the child is not yet collected,
// so the id is still its own.
void signalGroup(qint64 pid, int signal) { ::kill(-static_cast<pid_t>(pid), signal); }

// Collects a detached child that has ended; true while it still runs.
bool detachedRuns(qint64 pid) {
    int status = 0;
    return ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == 0;
}

}  // namespace

QtProcessRunner::QtProcessRunner(QObject* parent, int converterLimitMs)
    : QObject(parent), converterLimitMs_(converterLimitMs) {}

QtProcessRunner::~QtProcessRunner() = default;

ProcessOutcome QtProcessRunner::run(const ProcessCommand& command) {
    auto process = std::make_unique<QProcess>();
    prepare(*process, command);
    process->start();
    // Returns once the program runs (or could not be started): a stop may come the moment we wait.
    if (!process->waitForStarted(-1)) return {false, process->errorString().toStdString()};

    running_.push_back({process.get(), process->processId(), command.isSpeech});
    if (process->state() != QProcess::NotRunning) {
        const int limitMs = command.timeLimitMs > 0 ? command.timeLimitMs
                            : command.isSpeech      ? 0
                                                    : converterLimitMs_;
        if (limitMs > 0) {
            QTimer::singleShot(limitMs, process.get(), [process = process.get()] {
                if (process->state() != QProcess::NotRunning) signalGroup(process->processId(), SIGKILL);
            });
        }
        QEventLoop loop;
        connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::erase_if(running_, [&](const Running& r) { return r.process == process.get(); });
    const bool exited = process->exitStatus() == QProcess::NormalExit;
    return {true, {}, exited ? process->exitCode() : -1};
}

ProcessOutcome QtProcessRunner::startDetached(const ProcessCommand& command) {
    // Our own child, not QProcess's double fork: it stays ours until we collect it, so a stop can never
    // reach a process that has taken over its id. Ended ones are collected here and by stopSpeech().
    std::erase_if(running_, [](const Running& r) { return !r.process && !detachedRuns(r.pid); });
    pid_t pid = 0;
    ProcessOutcome outcome = spawnChild(command, pid);
    if (outcome.started) running_.push_back({nullptr, pid, command.isSpeech});
    return outcome;
}

void QtProcessRunner::pause(int ms) {
    // A timer never fires for a negative time: the wait would never end.
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    pauses_.push_back(&loop);
    loop.exec();
    std::erase(pauses_, &loop);
}

void QtProcessRunner::stopSpeech() {
    for (QEventLoop* pause : pauses_) pause->quit();
    std::erase_if(running_, [](const Running& r) { return !r.process && !detachedRuns(r.pid); });
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if (!it->isSpeech) continue;
        // QProcess collects its child only after it has reported the end, so a running one is ours.
        if (it->process && it->process->state() == QProcess::NotRunning) continue;
        signalGroup(it->pid, SIGTERM);
        if (it->process) {
            // Tied to the process object: nothing fires once run() has returned and dropped it.
            QTimer::singleShot(kKillAfterMs, it->process,
                               [process = QPointer<QProcess>(it->process), pid = it->pid] {
                                   if (process && process->state() != QProcess::NotRunning)
                                       signalGroup(pid, SIGKILL);
                               });
        }
        return;
    }
}

void QtProcessRunner::endConverters() {
    for (const Running& r : running_) {
        if (!r.isSpeech && r.process && r.process->state() != QProcess::NotRunning)
            signalGroup(r.pid, SIGKILL);
    }
}

}  // namespace mirta7
