// yomitori: replaces the kanji of CP932 text by their kana readings.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "yomitori/command_line.h"
#include "yomitori/convert_stream.h"
#include "yomitori/kakasi_reading.h"
#include "yomitori/mecab_reading.h"
#include "yomitori/reading_chain.h"

namespace yomitori {
namespace {

void message(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

/// Opens a named file for reading; a directory counts as a file that cannot be opened. -1 on failure.
int openInputFile(const char* name) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Options options;
    if (!parseOptions(arguments, options, stderr)) return 1;
    if (options.fileCount == 0 && ::isatty(STDIN_FILENO)) {
        printUsage(stderr);
        return 1;
    }
    ImeConnection ime;
    std::string error;
    // MeCab reads first; KAKASI is opened only when a reading still holds kanji.
    if (!openIme(ime, chainReadings(openMecabReading(error), openKakasiReading))) {
        message(kNoReadingServiceMessage);
        if (!error.empty()) message(error + "\n");
        return 1;
    }

    bool complete = true;  // every input read to its end and all output written
    TextWriter output(STDOUT_FILENO);
    if (options.fileCount == 0) {
        message(kStandardInputMessage);
        TextReader input(STDIN_FILENO);
        convertStream(ime, options, input, output);
        if (input.failed()) {
            message(kStandardInputReadFailedMessage);
            complete = false;
        }
    } else {
        for (int i = 1; i < argc; ++i) {
            if (isOption(argv[i])) continue;
            const int fd = openInputFile(argv[i]);
            if (fd < 0) {
                std::fprintf(stderr, kFileNotFoundFormat, argv[i]);
                continue;
            }
            TextReader input(fd);
            convertStream(ime, options, input, output);
            ::close(fd);
            if (input.failed()) {
                std::fprintf(stderr, kFileReadFailedFormat, argv[i]);
                complete = false;
            }
        }
    }
    closeIme(ime);
    if (!output.flush()) {
        message(kOutputFailedMessage);
        complete = false;
    }
    // A read or write error is no success, unlike a file that was not there.
    return complete ? 0 : 1;
}

}  // namespace
}  // namespace yomitori

int main(int argc, char** argv) { return yomitori::run(argc, argv); }
