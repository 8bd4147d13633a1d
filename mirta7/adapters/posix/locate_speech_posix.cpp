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
    }
    const std::string converter = appDir + kConverterName;
    if (const int error = openError(converter); error != 0) return failureMessage(error, converter);
    state.converterPath = converter;
    return {};
}

}  // namespace mirta7
