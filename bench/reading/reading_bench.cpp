// Response times of the line reader and the stop action, with real processes: from F2 to the engine
// process of the line's headword, and from F8 to the speaking engine process being gone. The page comes
// from a full-size generated dictionary (mirta7-gendic beside this program, or MIRTA7_BENCH_DICTIONARY);
// the engine is fake-espeak beside this program, the converter the real yomitori.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/reading/bench_support.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"

namespace {

using namespace mirta7::bench;
using Clock = std::chrono::steady_clock;

/// The first page of a search for every entry of the full-size dictionary.
const std::u16string& firstPage() {
    static const std::u16string page = [] {
        const mirta7::LoadResult loaded = mirta7::loadDictionary(benchDictionary());
        mirta7::SearchState search;
        return mirta7::kensakuSBNEW0(loaded.store, search, u"*", false);
    }();
    return page;
}

/// Notes when each engine process has run; a converter run passes through unnoted.
class TimedRunner final : public mirta7::ProcessRunner {
  public:
    mirta7::SpawnProcessRunner real;
    std::vector<Clock::time_point> engineRuns;

    mirta7::ProcessOutcome run(const mirta7::ProcessCommand& command) override {
        auto outcome = real.run(command);
        if (command.isSpeech) engineRuns.push_back(Clock::now());
        return outcome;
    }
    mirta7::ProcessOutcome startDetached(const mirta7::ProcessCommand& command) override {
        return real.startDetached(command);
    }
    void stopSpeech() override { real.stopSpeech(); }
    void pause(int ms) override { real.pause(ms); }
};

struct Session {
    TimedRunner runner;
    mirta7::SpeechState speech;
    mirta7::Speaker speaker{runner, speech};
    mirta7::YomitoriConverter converter{runner.real, (exeDir() / "yomitori").string(),
                                        (fs::temp_directory_path() / "mirta7-bench-reading").string()};
    mirta7::LabelTable labels;
    mirta7::ReadingState state;
    mirta7::MemoryResultView view;
    mirta7::ReadingController reading{view, speaker, converter, labels, state};

    Session() {
        speech.espeakPath = (exeDir() / "fake-espeak").string();
        mirta7::initLabelTable(labels);
        view.setText(firstPage());
    }
};

// F2 on each line of the page in turn; once the headword's process has run, the rest of the line is cut
// off, as a stop would.
void BM_F2ToHeadwordProcess(benchmark::State& state) {
    ::setenv("FAKE_ESPEAK_MS", "0", 1);
    Session session;
    std::vector<double> latencies;
    for (auto _ : state) {
        session.runner.engineRuns.clear();
        session.speaker.setUtteranceObserver([&](const mirta7::Utterance&) {
            if (!session.runner.engineRuns.empty()) session.speech.stopFlag = mirta7::kStopped;
        });
        if (session.state.downPos >= static_cast<int>(firstPage().size())) session.state.downPos = 0;
        const auto pressed = Clock::now();
        session.reading.ReadDown();
        if (session.runner.engineRuns.empty()) {
            state.SkipWithError("F2 started no engine process");
            break;
        }
        const double ms = milliseconds(session.runner.engineRuns.front() - pressed);
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_F2ToHeadwordProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// An engine process speaking a long text; F8, then wait until the process has ended.
void BM_F8ToEngineGone(benchmark::State& state) {
    ::setenv("FAKE_ESPEAK_MS", "20000", 1);
    Session session;
    std::vector<double> latencies;
    for (auto _ : state) {
        state.PauseTiming();
        const auto before = runningChildren();
        mirta7::ProcessCommand speaking{session.speech.espeakPath, {"--", "longa teksto"}, {}, true};
        session.runner.startDetached(speaking);
        pid_t engine = 0;
        for (const pid_t pid : runningChildren()) {
            if (std::find(before.begin(), before.end(), pid) == before.end()) engine = pid;
        }
        // Let it get going, so the stop meets a speaking engine rather than one still starting.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state.ResumeTiming();
        const auto pressed = Clock::now();
        session.reading.stop();
        int status = 0;
        if (engine == 0 || ::waitpid(engine, &status, 0) != engine) {
            state.SkipWithError("no engine process to stop");
            break;
        }
        const double ms = milliseconds(Clock::now() - pressed);
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    reportMilliseconds(state, latencies);
}
BENCHMARK(BM_F8ToEngineGone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
