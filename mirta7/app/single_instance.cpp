#include "mirta7/app/single_instance.h"

#include <QString>
#include <system_error>

namespace mirta7 {

SingleInstance::SingleInstance(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::create_directories(directory, error))
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    lock_ = std::make_unique<QLockFile>(QString::fromStdString((directory / "mirta7.lock").string()));
    // Only a dead owner makes the lock stale: a copy may run for days.
    lock_->setStaleLockTime(0);
    // A folder that cannot hold the lock must not keep the dictionary from starting.
    acquired_ = lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
}

void SingleInstance::release() {
    if (acquired_) lock_->unlock();
    acquired_ = false;
}

}  // namespace mirta7
