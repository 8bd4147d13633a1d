#pragma once
// Only one copy of the window runs at a time.

#include <QLockFile>
#include <filesystem>
#include <memory>

namespace mirta7 {

/// Holds the lock file "mirta7.lock" in the given folder (made with mode 0700) while it lives. A lock
/// left by a copy that died is taken over; one held by a running copy is not.
class SingleInstance {
  public:
    explicit SingleInstance(const std::filesystem::path& directory);

    /// False when another copy holds the lock.
    bool acquired() const { return acquired_; }
    /// Gives the lock up now (before the program ends without running destructors).
    void release();

  private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

}  // namespace mirta7
