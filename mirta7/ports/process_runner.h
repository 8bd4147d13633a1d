#pragma once
// The outside processes mirta7 starts: the speech engine and the kana converter.

#include <string>
#include <vector>

namespace mirta7 {

/// One program to start. It is never run through a shell: the arguments reach the program as they stand.
struct ProcessCommand {
    std::string program;            ///< full path of the executable
    std::vector<std::string> args;  ///< argv[1..], UTF-8
    std::string stdoutPath;         ///< when set, standard output is written into this file (created anew)
    bool isSpeech = true;           ///< a speech engine process: the one stopSpeech() silences
};

/// How a start went. A program that ran and exited non-zero, or was killed, still counts as started.
struct ProcessOutcome {
    bool started = false;
    std::string error;  ///< the system's text for a failed start
    int exitCode = 0;   ///< after run(): the program's exit status, -1 when a signal ended it
};

/// The port through which the core starts processes. The window's adapter keeps the window responsive
/// while run() waits, so other actions (stop, spell, a function key, exit) can run inside the wait.
class ProcessRunner {
  public:
    virtual ~ProcessRunner() = default;

    /// Starts the command and returns once it has ended.
    virtual ProcessOutcome run(const ProcessCommand& command) = 0;

    /// Starts the command and returns at once; the process may outlive the program (the farewell).
    virtual ProcessOutcome startDetached(const ProcessCommand& command) = 0;

    /// Ends the most recently started speech process that still runs, with any children it started.
    /// Does nothing when none runs. A run() waiting for that process then returns.
    virtual void stopSpeech() = 0;
};

}  // namespace mirta7
