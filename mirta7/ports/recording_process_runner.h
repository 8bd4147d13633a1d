#pragma once
// A ProcessRunner for tests and the text inspector: starts nothing, records every command.

#include <functional>
#include <string>
#include <vector>

#include "mirta7/ports/process_runner.h"

namespace mirta7 {

class RecordingProcessRunner final : public ProcessRunner {
  public:
    struct Record {
        ProcessCommand command;
        bool detached = false;
    };

    std::vector<Record> records;
    int stopCount = 0;
    /// Every pause asked for, in milliseconds, in order.
    std::vector<int> pauses;
    /// Runs inside run(), as a user action delivered during the wait would (may call run() again).
    std::function<void(const ProcessCommand&)> duringRun;
    /// Runs inside pause(), as a user action delivered during the pause would.
    std::function<void(int ms)> duringPause;
    /// When set, every start fails with this error text.
    std::string failWith;
    /// The exit status every run() reports.
    int exitCode = 0;

    ProcessOutcome run(const ProcessCommand& command) override {
        if (!failWith.empty()) return {false, failWith};
        records.push_back({command, false});
        if (duringRun) duringRun(command);
        return {true, {}, exitCode};
    }
    ProcessOutcome startDetached(const ProcessCommand& command) override {
        if (!failWith.empty()) return {false, failWith};
        records.push_back({command, true});
        return {true, {}};
    }
    void stopSpeech() override { ++stopCount; }
    void pause(int ms) override {
        pauses.push_back(ms);
        if (duringPause) duringPause(ms);
    }
};

}  // namespace mirta7
