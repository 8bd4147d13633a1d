#include "mirta7/adapters/posix/exchange_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/home_folder.h"

namespace mirta7 {

namespace {

constexpr const char* kAppFolder = "/mirta7";
constexpr const char* kFreshFolderPattern = "mirta7-XXXXXX";

/// The variable's value when it holds an absolute path; relative values are ignored, as the XDG rules ask.
std::string absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string reason(const std::string& folder, int error) {
    return "cannot use the folder " + folder + ": " + std::strerror(error);
}

/// A parent on the way: created when missing, any existing folder (or link to one) will do.
std::string makeParent(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) == 0) return {};
    const int error = errno;
    struct stat info {};
    if (error == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return reason(folder, error == EEXIST ? ENOTDIR : error);
}

/// The folder itself: opened without following a link, so what is checked is what gets narrowed.
std::string makePrivate(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return reason(folder, errno);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A symbolic link (to a folder or not) gives ELOOP, a file ENOTDIR.
        const int error = errno;
        struct stat info {};
        if (lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return "cannot use the folder " + folder + ": it is a symbolic link";
        return reason(folder, error);
    }
    struct stat info {};
    std::string problem;
    if (fstat(fd, &info) != 0) {
        problem = reason(folder, errno);
    } else if (info.st_uid != geteuid()) {
        problem = "cannot use the folder " + folder + ": it belongs to another user";
    } else if ((info.st_mode & 07777) != S_IRWXU && fchmod(fd, S_IRWXU) != 0) {
        problem = reason(folder, errno);
    }
    close(fd);
    return problem;
}

}  // namespace

std::string exchangeFolder() {
    if (auto runtime = absoluteFromEnv("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime + kAppFolder;
    if (auto cache = absoluteFromEnv("XDG_CACHE_HOME"); !cache.empty()) return cache + kAppFolder;
    const std::string home = common::homeFolder();
    return home.empty() ? std::string() : home + "/.cache" + kAppFolder;
}

std::string ensureFolder(const std::string& given) {
    if (given.empty()) return "no folder for the exchange files (no home directory)";
    // A trailing slash would make the link check follow a link.
    std::string folder = given;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    for (auto slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        if (auto problem = makeParent(folder.substr(0, slash)); !problem.empty()) return problem;
    }
    return makePrivate(folder);
}

std::string makeFreshFolder(std::string& folder) {
    std::string base = absoluteFromEnv("TMPDIR");
    if (base.empty()) base = "/tmp";
    std::string pattern = base + "/" + kFreshFolderPattern;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder itself, mode 0700, under a name that was free.
    if (mkdtemp(name.data()) == nullptr) return reason(pattern, errno);
    folder = name.data();
    return {};
}

}  // namespace mirta7
