#pragma once
// The moments fake-espeak's runs start, read from its log through a named pipe.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace mirta7::bench {

/// Points FAKE_ESPEAK_LOG at a named pipe that this program reads, and notes when the first run's line
/// arrives: the moment that engine process has started.
class EngineStarts {
  public:
    using Clock = std::chrono::steady_clock;

    explicit EngineStarts(std::filesystem::path fifo) : fifo_(std::move(fifo)) {
        ::mkfifo(fifo_.c_str(), 0600);
        // Read and write: the pipe never reports an end while engines come and go.
        fd_ = ::open(fifo_.c_str(), O_RDWR | O_CLOEXEC);
        ::setenv("FAKE_ESPEAK_LOG", fifo_.c_str(), 1);
        reader_ = std::thread([this] {
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
                const auto now = Clock::now();
                const std::lock_guard lock(mutex_);
                if (closing_) return;
                lines_ += static_cast<int>(std::count(buffer, buffer + n, '\n'));
                if (lines_ > 0 && !first_) first_ = now;
            }
        });
    }
    ~EngineStarts() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        [[maybe_unused]] const ssize_t woken = ::write(fd_, "\n", 1);
        reader_.join();
        ::close(fd_);
        std::filesystem::remove(fifo_);
    }
    EngineStarts(const EngineStarts&) = delete;
    EngineStarts& operator=(const EngineStarts&) = delete;

    /// Forgets what arrived so far.
    void reset() {
        const std::lock_guard lock(mutex_);
        lines_ = 0;
        first_.reset();
    }
    /// When the first run since the last reset started.
    std::optional<Clock::time_point> first() {
        const std::lock_guard lock(mutex_);
        return first_;
    }
    /// How many runs started since the last reset.
    int runs() {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    std::filesystem::path fifo_;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    bool closing_ = false;
    int lines_ = 0;
    std::optional<Clock::time_point> first_;
};

}  // namespace mirta7::bench
