// Load time, first-page time of each search shape, and memory of a loaded store, on a full-size generated
// dictionary (mirta7-gendic beside this program, or MIRTA7_BENCH_DICTIONARY naming a file).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/dictionary/result_pages.h"

namespace {

// A set MIRTA7_BENCH_DICTIONARY wins and is used as given; otherwise mirta7-gendic writes the file
// in the temp directory only when it is not there yet, so later runs reuse whatever it holds. A
// failed command only prints a message, and the same path is returned.
std::filesystem::path benchDictionary() {
    if (const char* given = std::getenv("MIRTA7_BENCH_DICTIONARY")) return given;
    // /proc/self/exe is the Linux link to the running executable, so the generator is looked for
    // beside this binary, not in the current directory.
    const auto exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto path = std::filesystem::temp_directory_path() / "mirta7-bench-dic.txt";
    if (!std::filesystem::exists(path)) {
        const std::string command = (exeDir / "mirta7-gendic").string() + " " + path.string();
        if (std::system(command.c_str()) != 0) std::cerr << "cannot run " << command << '\n';
    }
    return path;
}

// The function-local static makes benchDictionary, and so any generation, happen once per process.
const std::filesystem::path& dictionaryPath() {
    static const auto path = benchDictionary();
    return path;
}

// Loaded lazily and kept for the whole process: the first benchmark to call this pays the load
// inside its own timing, which in registration order is BM_Memory.
const mirta7::WordStore& store() {
    static const mirta7::LoadResult loaded = mirta7::loadDictionary(dictionaryPath());
    return loaded.store;
}

void BM_Memory(benchmark::State& state) {
    // Peak resident size of this process against the file: the store is the only big thing in it.
    const auto fileSize = static_cast<double>(std::filesystem::file_size(dictionaryPath()));
    for (auto _ : state) benchmark::DoNotOptimize(store().size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["store_MB"] = static_cast<double>(store().bytesUsed()) / 1e6;
    // ru_maxrss is in kilobytes on Linux, hence the factor 1024: a peak of 150 000 kB over a 50 MB
    // file gives peak_rss_MB 153.6 and peak_rss_per_file about 3.07.
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
    state.counters["store_per_file"] = static_cast<double>(store().bytesUsed()) / fileSize;
    state.counters["peak_rss_per_file"] = static_cast<double>(usage.ru_maxrss) * 1024 / fileSize;
}
// The peak resident size of a process never goes down, so more iterations would not change the
// figures.
BENCHMARK(BM_Memory)->Iterations(1);

/// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
double statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A prefix test on the key with its colon; stod skips the blanks and stops at the unit, so
        // "VmHWM:\t 8200 kB" gives 8200, and an absent key gives 0.
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
    }
    return 0;
}

/// How much the peak resident size grows while a child process loads the file, in bytes.
double loadingPeakGrowth(const std::filesystem::path& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return 0;
    // Loading in a forked child keeps the parent, which may already hold the big store, from
    // hiding the new peak behind its own.
    const pid_t child = ::fork();
    if (child == 0) {
        const double before = statusKb("VmRSS");
        const auto loaded = mirta7::loadDictionary(path);
        benchmark::DoNotOptimize(loaded.store.size());
        // Peak minus resident size before loading, in bytes: 10 000 kB before and a high-water
        // mark of 160 000 kB give 150 000 × 1024 = 153.6 MB.
        const double growth = (statusKb("VmHWM") - before) * 1024;
        (void)!::write(pipeEnds[1], &growth, sizeof growth);
        ::_exit(0);
    }
    double growth = 0;
    (void)!::read(pipeEnds[0], &growth, sizeof growth);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return growth;
}

/// Peak memory of loading a 50 MB dictionary of one single line, against the file's size; goal: under 4.
void singleLinePeak(benchmark::State& state, const char* name, std::string head, const std::string& unit) {
    const auto path = std::filesystem::temp_directory_path() / name;
    constexpr std::size_t kFileBytes = 50'000'000;
    {
        // One line without a newline: units are added while the next still fits in 50 000 000
        // bytes, so 9 head bytes plus 2-byte units end at 49 999 999.
        std::ofstream file(path, std::ios::binary);
        while (head.size() + unit.size() <= kFileBytes) head += unit;
        file << head;
    }
    double growth = 0;
    for (auto _ : state) growth = loadingPeakGrowth(path);
    const auto fileSize = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["peak_growth_MB"] = growth / 1e6;
    state.counters["peak_per_file"] = growth / fileSize;
}
// The three cases: a TAB then two-byte units, a TAB then ASCII, and no TAB at all (empty head).
BENCHMARK_CAPTURE(singleLinePeak, cp932_kana, "mirta7-bench-line-kana.txt", "kapvorto\t", "\x82\xa0")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(singleLinePeak, ascii_gloss, "mirta7-bench-line-ascii.txt", "kapvorto\t", "a")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(singleLinePeak, ascii_no_tab, "mirta7-bench-line-bare.txt", "", "a")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    for (auto _ : state) {
        auto loaded = mirta7::loadDictionary(dictionaryPath());
        benchmark::DoNotOptimize(loaded.store.size());
    }
    state.counters["entries"] = static_cast<double>(mirta7::loadDictionary(dictionaryPath()).store.size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// One SearchState is shared by all iterations, and page_units is the UTF-16 length of the last
// page returned.
void firstPage(benchmark::State& state, const char16_t* typed, bool prefix) {
    mirta7::SearchState search;
    std::size_t length = 0;
    for (auto _ : state) length = mirta7::kensakuSBNEW0(store(), search, typed, prefix).size();
    state.counters["page_units"] = static_cast<double>(length);
}
BENCHMARK_CAPTURE(firstPage, exact, u"kejskuaroj", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, prefix, u"malsx", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, suffix, u"*gxiston", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, infix, u"*sxauj*", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, two_star, u"*kr*ejo", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, begin_end, u"mal*ejo", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, no_match, u"zzzzq", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, no_match_two_star, u"*a*qqq", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, gloss, u"いぬ", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, gloss_kanji, u"天気予報", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, gloss_no_match, u"存在しない語", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPage, every_entry, u"*", false)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
