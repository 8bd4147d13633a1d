#include "mirta7/adapters/posix/exchange_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mirta7 {

namespace {

constexpr const char* kAppFolder = "/mirta7";

/// The variable's value when it holds an absolute path; relative values are ignored, as the XDG rules ask.
std::string absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string homeFolder() {
    if (auto home = absoluteFromEnv("HOME"); !home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

std::string makeOne(const std::string& folder) {
    if (mkdir(folder.c_str(), 0700) == 0) return {};
    const int error = errno;
    struct stat info {};
    if (error == EEXIST && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return "cannot create the folder " + folder + ": " + std::strerror(error == EEXIST ? ENOTDIR : error);
}

}  // namespace

std::string exchangeFolder() {
    if (auto runtime = absoluteFromEnv("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime + kAppFolder;
    if (auto cache = absoluteFromEnv("XDG_CACHE_HOME"); !cache.empty()) return cache + kAppFolder;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache" + kAppFolder;
}

std::string ensureFolder(const std::string& folder) {
    if (folder.empty()) return "no folder for the exchange files (no home directory)";
    for (auto slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        if (auto problem = makeOne(folder.substr(0, slash)); !problem.empty()) return problem;
    }
    return makeOne(folder);
}

}  // namespace mirta7
