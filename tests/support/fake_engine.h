#pragma once
// The fake speech engine for process tests: where it is and what it logged.

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace mirta7::testing {

/// A log file of its own for each test; FAKE_ESPEAK_LOG points at it while the object lives.
class FakeEngine {
  public:
    FakeEngine() {
        log_ = dir_.path() / "log";
        ::setenv("FAKE_ESPEAK_LOG", log_.c_str(), 1);
        ::setenv("FAKE_ESPEAK_MS", "0", 1);
        ::unsetenv("FAKE_ESPEAK_CHILD");
    }
    ~FakeEngine() {
        ::unsetenv("FAKE_ESPEAK_LOG");
        ::unsetenv("FAKE_ESPEAK_MS");
        ::unsetenv("FAKE_ESPEAK_CHILD");
    }
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;

    static std::string program() { return FAKE_ESPEAK; }
    static void speakFor(int ms) { ::setenv("FAKE_ESPEAK_MS", std::to_string(ms).c_str(), 1); }
    std::filesystem::path dir() const { return dir_.path(); }

    /// The lines logged so far, one per run or signal.
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    }

    /// Waits up to the timeout for the log to hold at least count lines.
    bool waitForLines(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
        return waitUntil([&] { return lines().size() >= count; }, timeout);
    }

  private:
    TempDir dir_{"fake-espeak"};
    std::filesystem::path log_;
};

}  // namespace mirta7::testing
