// speakJapanese with the real converter: from the call to the first engine command, against one run of
// yomitori alone on the same prepared text.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "beside_me.h"
#include "common/cp932.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/transcription/japanese_preparation.h"
#include "mirta7/transcription/japanese_transcription.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A gloss of 30 characters, most of them kanji or hiragana.
constexpr std::u16string_view kGloss = u"今年は東京の大学で日本語と文学を学び、多くの友人と出会った。";

// Named by process id so parallel runs do not share the converter's files; both benchmarks call it
// again to remove the folder.
fs::path benchFolder() {
    return fs::temp_directory_path() / ("japanese-bench-" + std::to_string(::getpid()));
}

// The converter runs through a SpawnProcessRunner, the engine through a RecordingProcessRunner;
// the time kept runs from the call to the first utterance the speaker reports, not to the end of
// speakJapanese.
void SpeakJapaneseToFirstCommand(benchmark::State& state) {
    mirta7::SpawnProcessRunner runner;
    mirta7::YomitoriConverter converter(runner, mirta7::bench::besideMe("yomitori"), benchFolder().string());
    mirta7::RecordingProcessRunner engine;
    mirta7::SpeechState speech;
    speech.espeakPath = "/usr/bin/espeak-ng";
    mirta7::Speaker speaker(engine, speech);
    std::optional<Clock::time_point> firstCommand;
    // Keeps only the first utterance of an iteration; firstCommand is reset before each call.
    speaker.setUtteranceObserver([&](const mirta7::Utterance&) {
        if (!firstCommand) firstCommand = Clock::now();
    });

    for (auto _ : state) {
        firstCommand.reset();
        const auto start = Clock::now();
        mirta7::speakJapanese(kGloss, speaker, converter);
        // No utterance leaves nothing to time, so the run is marked as an error and left.
        if (!firstCommand) {
            state.SkipWithError("nothing reached the engine (is yomitori built beside the benchmark?)");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*firstCommand - start).count());
    }
    fs::remove_all(benchFolder());
}
// Manual time makes the reported figure the SetIterationTime interval; nine repetitions are
// reported only as aggregates.
BENCHMARK(SpeakJapaneseToFirstCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Times yomitori on its own over the text after prepareJapanese and breakLongRuns, written once in
// CP932 with CR LF before the loop.
void YomitoriAlone(benchmark::State& state) {
    const fs::path folder = benchFolder();
    fs::create_directories(folder);
    const std::string input = folder / "alone.tmp";
    const std::string output = folder / "alone-out.tmp";
    std::ofstream(input, std::ios::binary)
        << common::encodeCp932(mirta7::breakLongRuns(mirta7::prepareJapanese(kGloss))) << "\r\n";
    mirta7::SpawnProcessRunner runner;
    const mirta7::ProcessCommand command{mirta7::bench::besideMe("yomitori"), {"-k", input}, output, false};

    for (auto _ : state) {
        if (!runner.run(command).started) {
            state.SkipWithError("yomitori could not be started");
            break;
        }
    }
    fs::remove_all(folder);
}
// Real time, since the work happens in the child process and not in this process's CPU time.
BENCHMARK(YomitoriAlone)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

/// Everything but the converter run: preparation, spelling and the engine command.
void TranscriptionWithoutConverter(benchmark::State& state) {
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(mirta7::transcribeJapaneseOffline(kGloss));
}
BENCHMARK(TranscriptionWithoutConverter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
