// expandLabels over many glosses. By default the glosses are built from the notation a real dictionary
// uses; with MIRTA7_BENCH_DICTIONARY=FILE (a CP932 dictionary, e.g. from mirta7-gendic) they are the
// glosses of that file. Goal: at least a million glosses a second.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/common/dictionary_glosses.h"
#include "mirta7/labels/expand_labels.h"

namespace {

// The tables mix full-width and ASCII brackets, braces and arrow forms so expandLabels meets each
// notation.
constexpr std::array<std::u16string_view, 12> kWords{
    u"犬",   u"美しい", u"食べる", u"学校", u"ゆっくりと", u"コンピューター",
    u"心臓", u"1日",    u"3～5",   u"言語", u"良い, 善い", u"走る, 駆ける"};
constexpr std::array<std::u16string_view, 8> kLabels{u"【医】", u"【植】", u"【動】",   u"【Ｅ】",
                                                     u"【自】", u"【他】", u"【地名】", u"【未知】"};
constexpr std::array<std::u16string_view, 6> kMarks{u"《古》", u"《詩》", u"(種)",
                                                    u"《転》", u"《般》", u"《俗》"};
constexpr std::array<std::u16string_view, 5> kAsides{u"(～に)", u"（～を）", u"{注:古い形}", u"｛複数｝",
                                                     u"(比喩的に)"};
constexpr std::array<std::u16string_view, 3> kArrows{u"=>bona", u"=bonega", u"=> c^evalo"};

// Seed 7 makes the set the same on every run; each gloss is an optional label (1 in 3) and mark (1
// in 8), a word, an optional aside (1 in 4), ", ", a word and an optional arrow (1 in 6), e.g.
// 【医】心臓, 犬.
std::vector<std::u16string> madeUpGlosses(std::size_t count) {
    std::mt19937 random(7);
    auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
    std::vector<std::u16string> glosses;
    glosses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::u16string gloss;
        if (random() % 3 == 0) gloss += pick(kLabels);
        if (random() % 8 == 0) gloss += pick(kMarks);
        gloss += pick(kWords);
        if (random() % 4 == 0) gloss += pick(kAsides);
        gloss += u", ";
        gloss += pick(kWords);
        if (random() % 6 == 0) gloss += pick(kArrows);
        glosses.push_back(std::move(gloss));
    }
    return glosses;
}

// Built once per process; a dictionary that is missing or yields no TAB lines gives an empty list,
// and then 145001 made-up glosses are used instead.
const std::vector<std::u16string>& glosses() {
    static const std::vector<std::u16string> all = [] {
        const char* path = std::getenv("MIRTA7_BENCH_DICTIONARY");
        auto read = path ? mirta7bench::dictionaryGlosses(path) : std::vector<std::u16string>{};
        return read.empty() ? madeUpGlosses(145001) : read;
    }();
    return all;
}

// The table is built once outside the timing; each iteration expands the next gloss, wrapping to
// the first after the last.
void BM_ExpandLabels(benchmark::State& state) {
    mirta7::LabelTable table;
    mirta7::initLabelTable(table);
    const auto& all = glosses();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mirta7::expandLabels(all[next], table));
        if (++next == all.size()) next = 0;
    }
    // kIsRate divides the iteration count by the elapsed seconds, giving glosses per second.
    state.counters["glosses/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpandLabels);

}  // namespace

BENCHMARK_MAIN();
