#pragma once
// A plain blocking process runner for command-line tools and tests (posix_spawn / waitpid).

#include <sys/types.h>

#include <vector>

#include "mirta7/ports/process_runner.h"

namespace mirta7 {

/// Starts the command as a child in a process group of its own (the group's id is the child's), with
/// standard input /dev/null and standard output into stdoutPath when one is given; sets pid when it
/// started. The caller collects the child (waitpid), so its id cannot be reused before then.
ProcessOutcome spawnChild(const ProcessCommand& command, pid_t& pid);

/// run() and pause() block; nothing else runs meanwhile, so stopSpeech() only reaches processes started
/// with startDetached(). Every process gets its own process group, so a stop also
/// ends the children it started. Standard input is /dev/null. Use from one thread.
class SpawnProcessRunner final : public ProcessRunner {
  public:
    SpawnProcessRunner() = default;
    SpawnProcessRunner(const SpawnProcessRunner&) = delete;
    SpawnProcessRunner& operator=(const SpawnProcessRunner&) = delete;

    ProcessOutcome run(const ProcessCommand& command) override;
    ProcessOutcome startDetached(const ProcessCommand& command) override;
    void stopSpeech() override;
    void pause(int ms) override;

  private:
    struct Child {
        pid_t pid = 0;  ///< also its process group
        bool isSpeech = false;
    };

    /// Collects detached children that have ended, so their ids stay ours until then.
    void reapDetached();

    std::vector<Child> detached_;  ///< detached children not yet collected, oldest first
};

}  // namespace mirta7
