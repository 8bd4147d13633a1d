#include "mirta7/adapters/qt/qt_process_runner.h"

#include <signal.h>
#include <unistd.h>

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <memory>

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

// Signals the process and its process group (a detached process may lead none: then it alone).
void signalGroup(qint64 pid, int signal) {
    const pid_t group = ::getpgid(static_cast<pid_t>(pid));
    if (group > 0 && group != ::getpgrp()) {
        ::kill(-group, signal);
    } else {
        ::kill(static_cast<pid_t>(pid), signal);
    }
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
        if (!command.isSpeech) {
            QTimer::singleShot(converterLimitMs_, process.get(), [process = process.get()] {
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
    QProcess process;
    prepare(process, command);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return {false, process.errorString().toStdString()};
    // Forget detached processes that have ended.
    std::erase_if(running_,
                  [](const Running& r) { return !r.process && ::kill(static_cast<pid_t>(r.pid), 0) != 0; });
    running_.push_back({nullptr, pid, command.isSpeech});
    return {true, {}};
}

void QtProcessRunner::stopSpeech() {
    for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
        if (!it->isSpeech) continue;
        const bool runs = it->process ? it->process->state() != QProcess::NotRunning
                                      : ::kill(static_cast<pid_t>(it->pid), 0) == 0;
        if (!runs) continue;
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

}  // namespace mirta7
