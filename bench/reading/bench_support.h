#pragma once
// What both response-time benchmarks share: where their programs and the full-size dictionary are,
// the child processes of this one, and the figures they report.

#include <benchmark/benchmark.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace mirta7::bench {

namespace fs = std::filesystem;

/// The folder of this program; fake-espeak, yomitori and mirta7-gendic stand beside it.
inline fs::path exeDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

/// The full-size dictionary: MIRTA7_BENCH_DICTIONARY, or one written by mirta7-gendic once.
inline fs::path benchDictionary() {
    if (const char* given = std::getenv("MIRTA7_BENCH_DICTIONARY")) return given;
    const auto path = fs::temp_directory_path() / "mirta7-bench-dic.txt";
    if (!fs::exists(path)) {
        const std::string command = (exeDir() / "mirta7-gendic").string() + " " + path.string();
        if (std::system(command.c_str()) != 0) std::cerr << "cannot run " << command << '\n';
    }
    return path;
}

/// The children of this process that still run (a zombie has ended).
inline std::vector<pid_t> runningChildren() {
    std::vector<pid_t> pids;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        for (pid_t pid = 0; in >> pid;) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            const auto name = line.rfind(')');
            if (name != std::string::npos && name + 2 < line.size() && line[name + 2] != 'Z')
                pids.push_back(pid);
        }
    }
    return pids;
}

template <typename Duration>
double milliseconds(Duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// The median, 90th percentile and largest of the measured times, as counters.
inline void reportMilliseconds(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
    state.counters["max_ms"] = ms.back();
}

}  // namespace mirta7::bench
