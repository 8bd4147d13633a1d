#include "mirta7/app/single_instance.h"

#include <QString>

#include "mirta7/adapters/posix/exchange_folder.h"

namespace mirta7 {

SingleInstance::SingleInstance(const std::filesystem::path& directory,
                               const std::vector<std::filesystem::path>& fallbacks) {
    std::vector<std::filesystem::path> places{directory};
    places.insert(places.end(), fallbacks.begin(), fallbacks.end());
    for (const std::filesystem::path& place : places) {
        // Another user's folder, or a link, could hand the lock to someone else.
        if (place.empty() || !ensureFolder(place.string()).empty()) continue;
        auto lock = std::make_unique<QLockFile>(QString::fromStdString((place / "mirta7.lock").string()));
        // Only a dead owner makes the lock stale: a copy may run for days.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            directory_ = place;
            acquired_ = true;
            return;
        }
        if (lock->error() == QLockFile::LockFailedError) return;  // a running copy holds it
    }
    // No place can hold a lock: the dictionary must still start.
    acquired_ = true;
}

void SingleInstance::release() {
    if (acquired_ && lock_) lock_->unlock();
    acquired_ = false;
}

}  // namespace mirta7
