// The rhythm of a reading with the real espeak-ng, which writes each utterance into a WAV file (-w), so
// no sound card is needed. Figures, in milliseconds of silence (samples quieter than kSilenceLevel):
//   - the silence at the end of one utterance, as mirta7 starts it (-z) and without -z;
//   - the gap between two pieces of a line and between two lines as mirta7 makes them: the tail of one
//     engine WAV, mirta7's pause, the lead-in of the next; beside it the engine's own pause at a comma
//     and at a full stop inside one text, at the same speed.
// The gap heard adds what ending one process and starting the next takes (about 40 ms on the
// development machine); the WAVs cannot show that.
//   - a whole page read aloud ("bon*" in the sample dictionary, the real converter): every engine WAV
//     laid on a timeline with mirta7's pauses and kSwitchMs between processes; the gaps between
//     sounds and the page from its first to its last sound.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/rhythm.h"
#include "mirta7/speech/utterance.h"

namespace {

namespace fs = std::filesystem;

// About -44 dB below full scale: quieter than any sound the engine makes in a word.
constexpr int kSilenceLevel = 200;
// What the engine is given: headwords, and glosses as the transcription hands them over.
constexpr std::u16string_view kPieces[] = {u"bona", u"joi", u"bonvenon", u"joukoso", u"sxangxi", u"kawaru"};

struct Sound {
    std::vector<std::int16_t> samples;
    int rate = 22050;

    double ms(std::size_t count) const { return 1000.0 * static_cast<double>(count) / rate; }
    std::size_t firstLoud() const {
        const auto it = std::find_if(samples.begin(), samples.end(),
                                     [](std::int16_t s) { return std::abs(s) >= kSilenceLevel; });
        return static_cast<std::size_t>(it - samples.begin());
    }
    std::size_t lastLoud() const {
        const auto it = std::find_if(samples.rbegin(), samples.rend(),
                                     [](std::int16_t s) { return std::abs(s) >= kSilenceLevel; });
        return samples.size() - static_cast<std::size_t>(it - samples.rbegin());
    }
    double leadIn() const { return ms(firstLoud()); }
    double tail() const { return ms(samples.size() - lastLoud()); }
    /// The longest silence between the first and the last sound.
    double longestInnerSilence() const {
        std::size_t longest = 0;
        std::size_t run = 0;
        for (std::size_t i = firstLoud(); i < lastLoud(); ++i) {
            run = std::abs(samples[i]) < kSilenceLevel ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return ms(longest);
    }
};

std::uint32_t little32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}

/// A 16-bit mono PCM WAV file as espeak-ng writes it.
Sound readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Sound sound;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        std::size_t size = little32(bytes.data() + at + 4);
        if (id == "fmt ") sound.rate = static_cast<int>(little32(bytes.data() + at + 12));
        if (id == "data") {
            // A file written as a stream may hold no true size.
            size = std::min(size, bytes.size() - at - 8);
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i) {
                const char* p = bytes.data() + at + 8 + 2 * i;
                sound.samples[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(p[0]) |
                                                             static_cast<std::uint8_t>(p[1]) << 8);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return sound;
}

const std::string& engine() {
    static const std::string path = [] {
        const char* given = std::getenv("MIRTA7_ESPEAK");
        return std::string(given != nullptr ? given : "/usr/bin/espeak-ng");
    }();
    return path;
}

/// The utterance mirta7 would start for the text at the speed, written into a WAV file instead of
/// being played; withoutFinalPause false drops the "-z".
Sound speak(std::u16string_view text, const std::u16string& rate, bool withoutFinalPause = true) {
    mirta7::SpeechState state;
    state.espeakPath = engine();
    state.speechRate = rate;
    const auto utterance = mirta7::buildSpokenUtterance(text, mirta7::Voice{u"eo"}, state);
    mirta7::ProcessCommand command = mirta7::toProcessCommand(*utterance);
    if (!withoutFinalPause) command.args.erase(std::find(command.args.begin(), command.args.end(), "-z"));
    const fs::path wav = fs::temp_directory_path() / ("mirta7-rhythm-" + std::to_string(::getpid()) + ".wav");
    command.args.insert(std::find(command.args.begin(), command.args.end(), "--"), {"-w", wav.string()});
    mirta7::SpawnProcessRunner runner;
    runner.run(command);
    Sound sound = readWav(wav);
    fs::remove(wav);
    return sound;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool engineMissing(benchmark::State& state) {
    if (fs::exists(engine())) return false;
    state.SkipWithError("espeak-ng is not installed");
    return true;
}

std::u16string rateArg(const benchmark::State& state) {
    return common::fromUtf8(std::to_string(state.range(0)));
}

// Arg: the speed; the second: 1 with -z (as mirta7 starts it), 0 without.
void BM_SilenceAtTheEndOfAnUtterance(benchmark::State& state) {
    if (engineMissing(state)) return;
    std::vector<double> tails;
    for (auto _ : state) {
        for (const auto piece : kPieces)
            tails.push_back(speak(piece, rateArg(state), state.range(1) == 1).tail());
    }
    state.counters["tail_ms"] = median(tails);
}
BENCHMARK(BM_SilenceAtTheEndOfAnUtterance)
    ->Args({175, 0})
    ->Args({175, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The gap between two consecutive pieces as mirta7 makes it, against the engine's own pause in one text.
void gapBenchmark(benchmark::State& state, mirta7::Pause pause, std::u16string_view joint) {
    if (engineMissing(state)) return;
    const std::u16string rate = rateArg(state);
    std::vector<double> ours;
    std::vector<double> engines;
    for (auto _ : state) {
        for (std::size_t i = 0; i + 1 < std::size(kPieces); ++i) {
            const Sound first = speak(kPieces[i], rate);
            const Sound second = speak(kPieces[i + 1], rate);
            ours.push_back(first.tail() + mirta7::pauseMs(pause, rate) + second.leadIn());
            std::u16string nextPiece(kPieces[i + 1]);
            // The engine ends a sentence at ". " only before a capital letter.
            if (pause == mirta7::Pause::Sentence)
                nextPiece[0] = static_cast<char16_t>(nextPiece[0] - u'a' + u'A');
            const std::u16string both = std::u16string(kPieces[i]) + std::u16string(joint) + nextPiece;
            engines.push_back(speak(both, rate).longestInnerSilence());
        }
    }
    state.counters["mirta7_gap_ms"] = median(ours);
    state.counters["engine_pause_ms"] = median(engines);
    state.counters["pause_ms"] = mirta7::pauseMs(pause, rate);
}

void BM_GapBetweenPiecesOfALine(benchmark::State& state) { gapBenchmark(state, mirta7::Pause::Comma, u", "); }
BENCHMARK(BM_GapBetweenPiecesOfALine)
    ->Arg(140)
    ->Arg(175)
    ->Arg(180)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_GapBetweenLines(benchmark::State& state) { gapBenchmark(state, mirta7::Pause::Sentence, u". "); }
BENCHMARK(BM_GapBetweenLines)->Arg(140)->Arg(175)->Arg(180)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ending one engine process and starting the next: 25 ms of draining and exit, 13 ms of start, as
// recorded on the development machine (the engine's lead-in is in its WAV).
constexpr double kSwitchMs = 38;

/// Speech commands are written into WAV files and laid one after the other on a timeline, with the
/// pauses the speaker asks for; the converter runs for real and takes the time it takes.
class Timeline final : public mirta7::ProcessRunner {
  public:
    double nowMs = 0;
    std::vector<double> gapsMs;
    std::optional<double> firstSoundMs;
    double lastSoundMs = 0;

    mirta7::ProcessOutcome run(const mirta7::ProcessCommand& command) override {
        if (!command.isSpeech) {
            const auto start = std::chrono::steady_clock::now();
            const auto outcome = real_.run(command);
            nowMs +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            return outcome;
        }
        mirta7::ProcessCommand toFile = command;
        toFile.args.insert(std::find(toFile.args.begin(), toFile.args.end(), "--"), {"-w", wav_.string()});
        const auto outcome = real_.run(toFile);
        const Sound sound = readWav(wav_);
        if (sound.firstLoud() < sound.lastLoud()) {
            const double start = nowMs + kSwitchMs;
            if (firstSoundMs) gapsMs.push_back(start + sound.leadIn() - lastSoundMs);
            if (!firstSoundMs) firstSoundMs = start + sound.leadIn();
            lastSoundMs = start + sound.ms(sound.lastLoud());
            nowMs = start + sound.ms(sound.samples.size());
        }
        return outcome;
    }
    mirta7::ProcessOutcome startDetached(const mirta7::ProcessCommand& command) override {
        return real_.startDetached(command);
    }
    void stopSpeech() override {}
    void pause(int ms) override { nowMs += ms; }
    std::chrono::steady_clock::time_point clock() const {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double, std::milli>(nowMs)));
    }

  private:
    mirta7::SpawnProcessRunner real_;
    fs::path wav_ = fs::temp_directory_path() / ("mirta7-rhythm-page-" + std::to_string(::getpid()) + ".wav");
};

void BM_ReadingAPage(benchmark::State& state) {
    if (engineMissing(state)) return;
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const mirta7::LoadResult loaded = mirta7::loadDictionary(MIRTA7_SAMPLE_DICTIONARY);
    mirta7::SearchState search;
    const std::u16string page = mirta7::kensakuSBNEW0(loaded.store, search, u"bon", true);
    std::vector<double> gaps;
    double pageMs = 0;
    for (auto _ : state) {
        Timeline timeline;
        mirta7::SpeechState speech;
        speech.espeakPath = engine();
        mirta7::Speaker speaker(timeline, speech);
        speaker.setClock([&timeline] { return timeline.clock(); });
        mirta7::YomitoriConverter converter(timeline, (here / "yomitori").string(),
                                            (fs::temp_directory_path() / "mirta7-bench-rhythm").string());
        mirta7::LabelTable labels;
        mirta7::initLabelTable(labels);
        mirta7::ReadingState reading;
        mirta7::MemoryResultView view;
        view.setText(page);
        mirta7::ReadingController controller(view, speaker, converter, labels, reading);
        controller.readAloud();
        gaps = timeline.gapsMs;
        pageMs = timeline.lastSoundMs - timeline.firstSoundMs.value_or(0);
    }
    if (gaps.empty()) return state.SkipWithError("nothing was spoken");
    std::sort(gaps.begin(), gaps.end());
    state.counters["utterances"] = static_cast<double>(gaps.size() + 1);
    state.counters["median_gap_ms"] = gaps[gaps.size() / 2];
    state.counters["p90_gap_ms"] = gaps[gaps.size() * 9 / 10];
    state.counters["page_s"] = pageMs / 1000;
}
BENCHMARK(BM_ReadingAPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
