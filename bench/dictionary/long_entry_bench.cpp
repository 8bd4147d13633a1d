// A dictionary with one long unbroken entry: the time from the search to the page, and from the page to
// the end of reading it aloud (engine and converter answer at once), against the entry's length. Both
// must grow linearly: doubling the length may double the time, not quadruple it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/kana_converter.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/speaker.h"

namespace {

/// Hands the prepared text back as its own reading: no process, so only our code is timed.
class EchoConverter final : public mirta7::KanaConverter {
  public:
    std::vector<std::u16string> convert(std::u16string_view prepared) override {
        return {std::u16string(prepared)};
    }
};

/// A few short entries around one whose gloss is `length` characters of `unit` (UTF-8).
std::string dictionaryWithLongEntry(std::size_t length, const std::string& unit) {
    std::string file = "antaux\tまえ\r\nlonga\t";
    for (std::size_t i = 0; i < length; ++i) file += unit;
    file += "\r\npost\tあと\r\n";
    return file;
}

void searchPage(benchmark::State& state, const std::string& unit) {
    const auto loaded = mirta7::loadDictionaryText(dictionaryWithLongEntry(state.range(0), unit));
    for (auto _ : state) {
        mirta7::SearchState search;
        benchmark::DoNotOptimize(mirta7::kensakuSBNEW0(loaded.store, search, u"longa", false));
    }
    state.SetComplexityN(state.range(0));
}

void readPage(benchmark::State& state, const std::string& unit) {
    const auto loaded = mirta7::loadDictionaryText(dictionaryWithLongEntry(state.range(0), unit));
    mirta7::SearchState search;
    const std::u16string page = mirta7::kensakuSBNEW0(loaded.store, search, u"longa", false);
    mirta7::RecordingProcessRunner engine;
    mirta7::SpeechState speech;
    speech.espeakPath = "espeak-ng";
    mirta7::Speaker speaker(engine, speech);
    EchoConverter converter;
    mirta7::LabelTable labels;
    mirta7::initLabelTable(labels);
    mirta7::ReadingState reading;
    mirta7::MemoryResultView view;
    mirta7::ReadingController controller(view, speaker, converter, labels, reading);
    for (auto _ : state) {
        view.setText(page);
        engine.records.clear();
        controller.readAloud();
    }
    state.counters["engine_runs"] = static_cast<double>(engine.records.size());
    state.SetComplexityN(state.range(0));
}

constexpr std::int64_t kShortest = 1 << 16;
constexpr std::int64_t kLongest = 1 << 20;

BENCHMARK_CAPTURE(searchPage, kana, std::string("あ"))
    ->RangeMultiplier(4)
    ->Range(kShortest, kLongest)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(readPage, kana, std::string("あ"))
    ->RangeMultiplier(4)
    ->Range(kShortest, kLongest)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(readPage, kana_clauses, std::string("あいうえお、 "))
    ->RangeMultiplier(4)
    ->Range(kShortest / 8, kLongest / 8)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(readPage, latin_clauses, std::string("abc, "))
    ->RangeMultiplier(4)
    ->Range(kShortest, kLongest)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
