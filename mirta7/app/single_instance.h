#pragma once
// Only one copy of the window runs at a time.

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <vector>

#include "mirta7/app/app_paths.h"

namespace mirta7 {

/// Holds the lock file "mirta7.lock" while it lives, in the first of the folders that can hold it:
/// `directory`, then the fallbacks. A folder is used only when it is a private folder of this user
/// (made with mode 0700 when missing). A lock left by a copy that died is taken over; one held by a
/// running copy is not.
class SingleInstance {
  public:
    explicit SingleInstance(const std::filesystem::path& directory,
                            const std::vector<std::filesystem::path>& fallbacks = lockFallbacks());

    /// False when another copy holds the lock.
    bool acquired() const { return acquired_; }
    /// The folder holding the lock; empty when no folder could hold one.
    const std::filesystem::path& directory() const { return directory_; }
    /// Gives the lock up now (before the program ends without running destructors).
    void release();

  private:
    std::unique_ptr<QLockFile> lock_;
    std::filesystem::path directory_;
    bool acquired_ = false;
};

}  // namespace mirta7
