// What speech output costs: building an utterance, starting the engine, silencing it.
// The engine is fake-espeak (speaks nothing, ends at once or when told to stop).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/qt/qt_process_runner.h"
#include "mirta7/speech/speaker.h"

extern char** environ;

namespace mirta7 {
namespace {

SpeechState fakeEngineState() {
    SpeechState state;
    state.espeakPath = FAKE_ESPEAK;
    state.speechRate = u"140";
    state.speechPitch = u"60";
    return state;
}

constexpr std::u16string_view kLine = u"bona, c^u -5 (tre) libro; UEA kaj TV";

// Our own work per utterance: cleaning the text, building the utterance and both renderings.
void BM_BuildUtterance(benchmark::State& bench) {
    const SpeechState state = fakeEngineState();
    const Voice lowered = Voice{u"eo"}.lowered();
    for (auto _ : bench) {
        auto u = buildSpokenUtterance(kLine, lowered, state);
        benchmark::DoNotOptimize(toProcessCommand(*u));
        benchmark::DoNotOptimize(commandLineText(*u));
    }
}
BENCHMARK(BM_BuildUtterance);

// The floor: starting the engine and waiting for it with nothing of ours around it.
void BM_BareSpawnAndWait(benchmark::State& bench) {
    ::setenv("FAKE_ESPEAK_MS", "0", 1);
    std::string program = FAKE_ESPEAK, a = "-v", b = "eo", c = "--", d = "kato";
    char* argv[] = {program.data(), a.data(), b.data(), c.data(), d.data(), nullptr};
    for (auto _ : bench) {
        pid_t pid = 0;
        ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_BareSpawnAndWait)->Unit(benchmark::kMillisecond);

// speakText through a runner: the command-line tools' (posix_spawn) or the window's (QProcess, nested
// event loop).
template <typename Runner>
void speakTextThrough(benchmark::State& bench) {
    ::setenv("FAKE_ESPEAK_MS", "0", 1);
    Runner runner;
    SpeechState state = fakeEngineState();
    Speaker speaker(runner, state);
    for (auto _ : bench) speaker.speakText(kLine, {u"eo"});
}
void BM_SpeakTextSpawnRunner(benchmark::State& bench) { speakTextThrough<SpawnProcessRunner>(bench); }
BENCHMARK(BM_SpeakTextSpawnRunner)->Unit(benchmark::kMillisecond);
void BM_SpeakTextQtRunner(benchmark::State& bench) { speakTextThrough<QtProcessRunner>(bench); }
BENCHMARK(BM_SpeakTextQtRunner)->Unit(benchmark::kMillisecond);

// From the stop to the engine process gone (reaped): the window's runner during a long utterance.
void BM_StopToSilenceQtRunner(benchmark::State& bench) {
    ::setenv("FAKE_ESPEAK_MS", "10000", 1);
    QtProcessRunner runner;
    SpeechState state = fakeEngineState();
    Speaker speaker(runner, state);
    for (auto _ : bench) {
        state.stopFlag = kGoOn;
        QElapsedTimer clock;
        QTimer::singleShot(0, [&] {
            clock.start();
            state.stopFlag = kStopped;
            runner.stopSpeech();
        });
        speaker.speakText(u"longa frazo", {u"eo"});
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_StopToSilenceQtRunner)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirta7

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::unsetenv("FAKE_ESPEAK_LOG");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
