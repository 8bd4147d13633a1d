// A stand-in for the speech engine in tests: records how it was started, takes its time, speaks nothing.
//
// Environment:
//   FAKE_ESPEAK_LOG    file to which one line per run is appended: the arguments (argv[1..]) as a JSON array
//   FAKE_ESPEAK_MS     how long to "speak", in milliseconds (default 0)
//   FAKE_ESPEAK_CHILD  when "1", starts a child that speaks as long, as an engine with a helper would
// On SIGTERM it appends the line ["SIGTERM"] (["SIGTERM","child"] from the child) and exits with 143.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

volatile sig_atomic_t terminated = 0;

void onTerminate(int) { terminated = 1; }

std::string jsonString(const char* text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// One write with O_APPEND, so lines of concurrent runs never interleave.
void logLine(const std::string& line) {
    const char* path = std::getenv("FAKE_ESPEAK_LOG");
    if (path == nullptr || *path == '\0') return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

// Sleeps the given time in short slices, so a SIGTERM that came at any moment ends it; false when it did.
bool speakFor(long ms) {
    constexpr long kSliceMs = 5;
    for (long left = ms; left > 0 && !terminated; left -= kSliceMs) {
        const long slice = left < kSliceMs ? left : kSliceMs;
        timespec time{0, slice * 1000000L};
        ::nanosleep(&time, nullptr);
    }
    return !terminated;
}

}  // namespace

int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);

    // The child comes first, so it exists once the run is logged.
    const char* child = std::getenv("FAKE_ESPEAK_CHILD");
    const bool isChild = child != nullptr && std::string(child) == "1" && ::fork() == 0;
    if (!isChild) {
        std::string line = "[";
        for (int i = 1; i < argc; ++i) {
            if (i > 1) line += ',';
            line += jsonString(argv[i]);
        }
        logLine(line + "]");
    }

    const char* msText = std::getenv("FAKE_ESPEAK_MS");
    const long ms = msText != nullptr ? std::strtol(msText, nullptr, 10) : 0;
    if (!speakFor(ms < 0 ? 0 : ms)) {
        logLine(isChild ? "[\"SIGTERM\",\"child\"]" : "[\"SIGTERM\"]");
        return 143;
    }
    return 0;
}
