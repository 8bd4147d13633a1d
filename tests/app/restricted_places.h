#pragma once
// Places the tests need where the machine allows them: a view of the files as another user has it,
// and a full filesystem. Each says why when it cannot be had, so the test can skip with that reason.

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mirta7::test {

/// The unprivileged user "nobody".
inline constexpr uid_t kNobody = 65534;

/// While it lives, permission checks on files treat this thread as a user that only the mode bits
/// let in: the user itself when it is not root, else "nobody" (root passes every permission check).
/// Files made before keep their owner; give others the access a case needs through the mode.
class AsUnprivileged {
  public:
    AsUnprivileged() {
        if (::geteuid() != 0) return;
        root_ = true;
        ::setfsuid(kNobody);
        ::setfsgid(kNobody);
        if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == kNobody) {
            switched_ = true;
        } else {
            why_ = "cannot take the file view of an unprivileged user (setfsuid refused)";
        }
    }
    ~AsUnprivileged() {
        if (!root_) return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

    /// Empty when permission checks now apply; else why they do not.
    const std::string& whyNot() const { return why_; }

  private:
    bool root_ = false;
    bool switched_ = false;
    std::string why_;
};

/// A 64 KiB filesystem mounted at `at` (a folder that must exist) and filled up, unmounted again when
/// the object goes.
class FullFilesystem {
  public:
    explicit FullFilesystem(const std::filesystem::path& at) : at_(at) {
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=64k") != 0) {
            why_ = "cannot mount a small tmpfs here (needs root and mount rights)";
            return;
        }
        mounted_ = true;
    }
    ~FullFilesystem() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    const std::string& whyNot() const { return why_; }

    /// Fills what space is left with one file.
    void fill() {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        for (int i = 0; i < 1024 && filler; ++i) filler << block << std::flush;
    }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace mirta7::test
