#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "mirta7/adapters/posix/locate_speech.h"

namespace mirta7 {
namespace {

constexpr const char* kEspeakVariable = "MIRTA7_ESPEAK";
constexpr const char* kSystemEngines[] = {"/usr/bin/espeak-ng", "/usr/bin/espeak"};
constexpr const char* kConverterName = "yomitori";

// 0 when the file can be opened for reading, else the errno of the failed open.
int openError(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

std::string failureMessage(int error, const std::string& path) { return std::strerror(error) + (" " + path); }

// 0 when the program may be run, else the errno: a file we cannot start is told with its path here
// rather than by a start that fails later without naming it.
int runError(const std::string& path) { return ::access(path.c_str(), X_OK) == 0 ? 0 : errno; }

}  // namespace

std::vector<std::string> espeakCandidates() {
    std::vector<std::string> candidates;
    if (const char* chosen = std::getenv(kEspeakVariable); chosen != nullptr && *chosen != '\0') {
        candidates.emplace_back(chosen);
    }
    candidates.insert(candidates.end(), std::begin(kSystemEngines), std::end(kSystemEngines));
    return candidates;
}

std::string locateSpeech(SpeechState& state, const std::string& appDir,
                         const std::vector<std::string>& candidates) {
    if (state.espeakPath.empty()) {
        int error = ENOENT;
        for (const std::string& candidate : candidates) {
            error = openError(candidate);
            if (error == 0) {
                state.espeakPath = candidate;
                break;
            }
        }
        if (state.espeakPath.empty()) {
            return failureMessage(error, candidates.empty() ? std::string{} : candidates.back());
        }
        if (const int error = runError(state.espeakPath); error != 0) {
            const std::string engine = state.espeakPath;
            state.espeakPath.clear();
            return failureMessage(error, engine);
        }
    }
    const std::string converter = appDir + kConverterName;
    if (int error = openError(converter); error != 0 || (error = runError(converter)) != 0)
        return failureMessage(error, converter);
    state.converterPath = converter;
    return {};
}

}  // namespace mirta7
