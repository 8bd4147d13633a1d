// The same response times, driving the real window with key events: from F2 to the engine process of
// the line's headword, and from F8 to the speaking engine process being gone. The window runs offscreen
// on a full-size generated dictionary, with fake-espeak as the engine and the real yomitori beside this
// program. The engine's log is a pipe that this program reads, so each run is noted the moment it starts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "bench/reading/bench_support.h"
#include "bench/reading/engine_starts.h"
#include "bench/reading/window_fixture.h"
#include "mirta7/app/application.h"
#include "mirta7/speech/rhythm.h"

namespace {

using namespace mirta7::bench;
using Clock = std::chrono::steady_clock;

/// The window on the full-size dictionary, showing the page of the search "*" with auto-read off.
struct Window : BenchWindow {
    Window() : BenchWindow(benchDictionary()) {
        if (!app) return;
        app->window().findChild<QCheckBox*>("jidouchk")->setChecked(false);
        app->window().findChild<QLineEdit*>("Text2")->setText(QStringLiteral("*"));
        QTest::mouseClick(app->window().findChild<QPushButton*>("OK"), Qt::LeftButton);
    }
    QWidget* text1() { return app->window().findChild<QPlainTextEdit*>("Text1"); }
};

// Made on first use, ended before the application object.
std::unique_ptr<Window> shown;

Window& window() {
    if (!shown) shown = std::make_unique<Window>();
    return *shown;
}

// F2 through the page again and again; each press speaks a whole line (the gloss through yomitori).
void BM_WindowF2ToHeadwordProcess(benchmark::State& state) {
    Window& w = window();
    if (!w.app) return state.SkipWithError("the window did not start");
    ::setenv("FAKE_ESPEAK_MS", "0", 1);
    EngineStarts engine(w.home / "engine.log");
    std::vector<double> latencies;
    for (auto _ : state) {
        if (w.app->readingState().downPos >= static_cast<int>(w.app->window().resultView().text().size())) {
            w.app->readingState().downPos = 0;
        }
        // As a listener presses the key after the line before: the full stop between lines is over.
        QTest::qWait(mirta7::pauseMs(mirta7::Pause::Sentence, w.app->speechState().speechRate) + 5);
        engine.reset();
        const auto pressed = Clock::now();
        QTest::keyClick(w.text1(), Qt::Key_F2);
        // The line has been spoken when the key returns; its first run is the headword. A moment for the
        // pipe's reader, should it lag behind.
        QTest::qWait(1);
        const auto started = engine.first();
        if (!started) return state.SkipWithError("F2 started no engine process");
        const double ms = milliseconds(*started - pressed);
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_WindowF2ToHeadwordProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The read button on a page whose engine speaks for long; F8 while it speaks.
void BM_WindowF8ToEngineGone(benchmark::State& state) {
    Window& w = window();
    if (!w.app) return state.SkipWithError("the window did not start");
    ::setenv("FAKE_ESPEAK_MS", "20000", 1);
    EngineStarts engine(w.home / "engine.log");
    std::vector<double> latencies;
    auto* readButton = w.app->window().findChild<QPushButton*>("yomiage");
    for (auto _ : state) {
        engine.reset();
        w.text1()->setFocus();
        w.app->window().resultView().setCaret(0);
        double ms = -1;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!engine.first()) return;  // not speaking yet
            poll.stop();
            const auto pressed = Clock::now();
            QTest::keyClick(w.text1(), Qt::Key_F8);
            while (!runningChildren().empty()) {
            }
            ms = milliseconds(Clock::now() - pressed);
        });
        poll.start(1);
        QTest::mouseClick(readButton, Qt::LeftButton);
        if (ms < 0) return state.SkipWithError("the reading ended without a stop");
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_WindowF8ToEngineGone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Alt+A, the stop button's access key, from the key press to the button's action.
void BM_WindowAccessKeyToAction(benchmark::State& state) {
    Window& w = window();
    if (!w.app) return state.SkipWithError("the window did not start");
    auto* stopButton = w.app->window().findChild<QPushButton*>("Chushi");
    std::optional<Clock::time_point> acted;
    const auto connection =
        QObject::connect(stopButton, &QPushButton::clicked, [&] { acted = Clock::now(); });
    std::vector<double> latencies;
    for (auto _ : state) {
        acted.reset();
        const auto pressed = Clock::now();
        QTest::keyClick(w.text1(), Qt::Key_A, Qt::AltModifier);
        // An animated click would act only later, from the event loop.
        for (const auto until = pressed + std::chrono::seconds(1); !acted && Clock::now() < until;)
            QTest::qWait(1);
        if (!acted) return state.SkipWithError("Alt+A did not reach the stop button");
        const double ms = milliseconds(*acted - pressed);
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    QObject::disconnect(connection);
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_WindowAccessKeyToAction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

// The program as its own process, ended by SIGTERM while an engine reads a line: from the signal to the
// program's end. Every run speaks for long, so the time shows the program does not wait for it.
void BM_ProgramTerminatedDuringReading(benchmark::State& state) {
    const fs::path program = exeDir() / "mirta7";
    if (!fs::exists(program)) return state.SkipWithError("mirta7 is not beside this program");
    // The engines outlive the program; as this program's orphans they can be ended here.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::vector<double> latencies;
    for (auto _ : state) {
        char pattern[] = "/tmp/mirta7-bench-exit-XXXXXX";
        const fs::path home = ::mkdtemp(pattern);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
            fs::create_directories(home / name);
            fs::permissions(home / name, fs::perms::owner_all);
            environment.insert(QString::fromLatin1(name), QString::fromStdString((home / name).string()));
        }
        const fs::path log = home / "engine.log";
        environment.insert(QStringLiteral("MIRTA7_ESPEAK"),
                           QString::fromStdString((exeDir() / "fake-espeak").string()));
        environment.insert(QStringLiteral("FAKE_ESPEAK_LOG"), QString::fromStdString(log.string()));
        environment.insert(QStringLiteral("FAKE_ESPEAK_MS"), QStringLiteral("600000"));
        QProcess mirta7;
        mirta7.setProcessEnvironment(environment);
        mirta7.start(QString::fromStdString(program.string()),
                     {QStringLiteral("--dictionary"), QString::fromStdString(benchDictionary().string()),
                      QStringLiteral("--type"), QStringLiteral("bona")});
        // The greeting, then (after its time limit) the first run of the reading.
        const auto lines = [&] {
            std::ifstream in(log);
            return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        };
        for (const auto until = Clock::now() + std::chrono::seconds(30); lines() < 2 && Clock::now() < until;)
            QTest::qWait(5);
        if (lines() < 2) return state.SkipWithError("the program did not start reading");
        const auto signalled = Clock::now();
        mirta7.terminate();
        if (!mirta7.waitForFinished(30000)) return state.SkipWithError("the program did not end");
        const double ms = milliseconds(Clock::now() - signalled);
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
        for (const pid_t pid : runningChildren()) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(home);
    }
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_ProgramTerminatedDuringReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    shown.reset();
    benchmark::Shutdown();
    return 0;
}
