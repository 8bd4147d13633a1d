// Start-up of the real program: from exec to the window shown with the focus in the search box, ready
// for keys. The program runs offscreen with fake-espeak as its engine; the window is shown and the focus
// put in the search box just before the greeting is started, and the event loop runs from the greeting
// on, so the moment fake-espeak notes the greeting's run marks the window ready (plus one engine start,
// about a millisecond). Each run ends by SIGTERM, as a session's logout would end it.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/reading/bench_support.h"
#include "bench/reading/engine_starts.h"

extern char** environ;

namespace {

using namespace mirta7::bench;
using Clock = std::chrono::steady_clock;

void startUp(benchmark::State& state, const fs::path& dictionary) {
    char pattern[] = "/tmp/mirta7-bench-start-XXXXXX";
    const fs::path home = ::mkdtemp(pattern);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const fs::path dir = home / name;
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
        ::setenv(name, dir.c_str(), 1);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("FAKE_ESPEAK_MS", "0", 1);
    ::setenv("MIRTA7_ESPEAK", (exeDir() / "fake-espeak").c_str(), 1);
    const std::string program = (exeDir() / "mirta7").string();
    std::vector<std::string> arguments{program, "--dictionary", dictionary.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<double> latencies;
    {
        EngineStarts engine(home / "engine.log");
        for (auto _ : state) {
            engine.reset();
            pid_t pid = 0;
            const auto started = Clock::now();
            if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
                return state.SkipWithError("cannot start mirta7");
            for (const auto until = started + std::chrono::seconds(10);
                 !engine.first() && Clock::now() < until;)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const auto ready = engine.first();
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
            if (!ready) return state.SkipWithError("the window never became ready");
            const double ms = milliseconds(*ready - started);
            latencies.push_back(ms);
            state.SetIterationTime(ms / 1000);
        }
    }
    fs::remove_all(home);
    reportMilliseconds(state, latencies);
}

BENCHMARK_CAPTURE(startUp, sample_dictionary, fs::path(MIRTA7_SAMPLE_DICTIONARY))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(startUp, full_size_dictionary, benchDictionary())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
