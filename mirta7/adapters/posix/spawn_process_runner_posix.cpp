/*
 * Starts child processes with posix_spawn and collects them with waitpid. spawnChild opens
 * /dev/null as standard input and, if given, the output file; it puts the child in a new process
 * group, clears its signal mask and spawns it. run() then blocks until the child ends, polling
 * when a time limit is set. startDetached() records the child in detached_ instead. Each call
 * except pause() first collects the detached children that have ended, so a signal sent to -pid
 * only reaches a group whose leader is still our uncollected child.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "mirta7/adapters/posix/spawn_process_runner.h"

extern char** environ;

namespace mirta7 {
namespace {

struct FileActions {
    posix_spawn_file_actions_t actions;
    int error = 0;  ///< of the initialisation; nothing else may be done with them unless it is 0
    FileActions() { error = posix_spawn_file_actions_init(&actions); }
    ~FileActions() {
        if (error == 0) posix_spawn_file_actions_destroy(&actions);
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
};

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() { posix_spawnattr_init(&attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

/// The exit status of the ended child, -1 when a signal ended it.
int waitForEnd(pid_t pid) {
    int status = 0;
    // The wait is retried on EINTR, so a signal arriving during it does not give -1 for a child
    // that is still running.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// As waitForEnd, but a child still running after limitMs is killed with its group (a hung program).
int waitForEnd(pid_t pid, int limitMs) {
    using Clock = std::chrono::steady_clock;
    // Polling with WNOHANG lets the deadline be checked between tries; a 500 ms limit gives at
    // most about 250 polls before the kill.
    constexpr auto kPollEvery = std::chrono::milliseconds(2);
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended < 0 && errno != EINTR) return -1;
        // The whole group is killed, then the blocking wait collects the child; killed by SIGKILL,
        // it yields -1.
        if (Clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            return waitForEnd(pid);
        }
        std::this_thread::sleep_for(kPollEvery);
    }
}

}  // namespace

ProcessOutcome spawnChild(const ProcessCommand& command, pid_t& pid) {
    FileActions files;
    int setup = files.error;
    if (setup == 0) {
        setup = posix_spawn_file_actions_addopen(&files.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (setup == 0 && !command.stdoutPath.empty()) {
        setup = posix_spawn_file_actions_addopen(&files.actions, STDOUT_FILENO, command.stdoutPath.c_str(),
                                                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    }
    // Without them the child would read our input or write where its output must not go.
    if (setup != 0) return {false, std::strerror(setup)};
    SpawnAttributes attributes;
    // Its own process group, so a stop reaches whatever the engine starts as well.
    posix_spawnattr_setflags(&attributes.attributes,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Group 0 makes the group id the child's own pid, which kill(-pid) in the stops relies on.
    posix_spawnattr_setpgroup(&attributes.attributes, 0);
    sigset_t signals;
    // The set is used twice: empty, it is the child's signal mask, so no signal starts blocked.
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes.attributes, &signals);
    // Then it holds these three signals, which the child handles by default even if we ignore
    // them, so a stop's SIGTERM ends it.
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes.attributes, &signals);

    std::vector<char*> argv;
    argv.reserve(command.args.size() + 2);
    argv.push_back(const_cast<char*>(command.program.c_str()));
    for (const std::string& arg : command.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // A name without a slash is looked up in PATH by posix_spawnp; a name with one is run as
    // given.
    const bool searchPath = command.program.find('/') == std::string::npos;
    const int error = (searchPath ? ::posix_spawnp : ::posix_spawn)(
        &pid, command.program.c_str(), &files.actions, &attributes.attributes, argv.data(), environ);
    if (error != 0) return {false, std::strerror(error)};
    return {true, {}};
}

ProcessOutcome SpawnProcessRunner::run(const ProcessCommand& command) {
    reapDetached();
    pid_t pid = 0;
    ProcessOutcome outcome = spawnChild(command, pid);
    if (outcome.started) {
        // A limit of zero or less waits with no limit.
        outcome.exitCode = command.timeLimitMs > 0 ? waitForEnd(pid, command.timeLimitMs) : waitForEnd(pid);
    }
    return outcome;
}

ProcessOutcome SpawnProcessRunner::startDetached(const ProcessCommand& command) {
    reapDetached();
    pid_t pid = 0;
    ProcessOutcome outcome = spawnChild(command, pid);
    if (outcome.started) detached_.push_back({pid, command.isSpeech});
    return outcome;
}

void SpawnProcessRunner::stopSpeech() {
    reapDetached();
    // Walking from the newest entry, only the most recently started speech child still uncollected
    // gets SIGTERM, sent to its whole group; older ones are left alone.
    for (auto it = detached_.rbegin(); it != detached_.rend(); ++it) {
        if (!it->isSpeech) continue;
        ::kill(-it->pid, SIGTERM);
        return;
    }
}

void SpawnProcessRunner::pause(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SpawnProcessRunner::reapDetached() {
    std::erase_if(detached_, [](const Child& child) {
        int status = 0;
        // waitpid gives the pid for an ended child, which it collects, and -1 for one that is not
        // ours; both drop the entry, while 0 keeps it.
        return ::waitpid(child.pid, &status, WNOHANG) != 0;
    });
}

}  // namespace mirta7
