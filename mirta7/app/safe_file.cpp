/*
 * Reads and replaces the program's files through POSIX descriptors. readWholeFile opens without
 * blocking, uses fstat on the open descriptor to check for a plain file within the size limit,
 * then reads to the end. replaceFile writes a mkostemp file beside the target, syncs it, sets its
 * mode and renames it over the target, removing the temporary on any failure. A Descriptor closes
 * each opened descriptor on every return path.
 */
#include "mirta7/app/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace mirta7 {
namespace {

std::string systemError(int code) { return std::strerror(code); }

/// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure, so the loop cannot spin forever.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t usualMode() {
    // The umask can only be read by setting it, so the old mask is put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a mask of 022 this gives 0644.
    return 0666 & ~mask;
}

}  // namespace

FileContent readWholeFile(const std::filesystem::path& file, std::size_t maxBytes, bool followLink) {
    FileContent content;
    // Non-blocking: a pipe planted at the path must not hold the program.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    const Descriptor in(::open(file.c_str(), flags));
    if (in.fd < 0) {
        if (errno != ENOENT) {
            content.exists = true;
            content.error = systemError(errno);
        }
        return content;
    }
    content.exists = true;
    struct stat info {};
    // The checks run on the open descriptor, not the path, so they describe the very file that is
    // read.
    if (::fstat(in.fd, &info) != 0) {
        content.error = systemError(errno);
    } else if (!S_ISREG(info.st_mode)) {
        content.error = "not a plain file";
    } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        content.error = systemError(EFBIG);
    }
    if (!content.error.empty()) return content;

    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            content.error = systemError(errno);
            content.bytes.clear();
            return content;
        }
        if (got == 0) break;
        content.bytes.append(buffer, static_cast<std::size_t>(got));
        // The size is checked again while reading, since the file may grow after fstat.
        if (content.bytes.size() > maxBytes) {
            content.error = systemError(EFBIG);
            content.bytes.clear();
            return content;
        }
    }
    return content;
}

std::string replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    struct stat old {};
    // Only an existing plain file lends its permission bits; a link or an empty place gets the
    // usual mode.
    const bool replacing = ::lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string pattern = file.string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const Descriptor out(::mkostemp(name.data(), O_CLOEXEC));
    if (out.fd < 0) return systemError(errno);

    // errno is kept right after the failing step, before unlink can overwrite it.
    int error = 0;
    if (!writeAll(out.fd, bytes) || ::fsync(out.fd) != 0 ||
        ::fchmod(out.fd, replacing ? (old.st_mode & 07777) : usualMode()) != 0 ||
        ::rename(name.data(), file.c_str()) != 0)
        error = errno;
    if (error == 0) return {};
    ::unlink(name.data());
    return systemError(error);
}

std::string makeParentFolder(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return {};
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return error ? systemError(error.value()) : std::string();
}

}  // namespace mirta7
