#include "mirta7/adapters/posix/yomitori_converter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "common/cp932.h"
#include "mirta7/adapters/posix/exchange_folder.h"

namespace mirta7 {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string systemError() { return std::strerror(errno); }

/// Creates the file anew with the bytes; empty on success, else the reason. Whatever stood at the path
/// before is removed first, and the new file is created exclusively: a link or a pipe planted there is
/// never followed or opened.
std::string createFile(const std::string& path, std::string_view bytes) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return "cannot replace " + path + ": " + systemError();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot write " + path + ": " + systemError();
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const std::string problem = "cannot write " + path + ": " + systemError();
            ::close(fd);
            return problem;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(fd) != 0) return "cannot write " + path + ": " + systemError();
    return {};
}

/// Reads the whole file into bytes; false when it cannot be opened or read, or is no plain file.
bool readFile(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    File file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        return false;
    }
    char buffer[8192];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, got);
    return std::ferror(file.get()) == 0;
}

void logToStderr(const std::string& reason) {
    std::cerr << "mirta7: kana conversion failed: " << reason << '\n';
}

}  // namespace

YomitoriConverter::YomitoriConverter(ProcessRunner& runner, std::string program, std::string folder,
                                     ConverterLog log)
    : runner_(runner),
      program_(std::move(program)),
      folder_(std::move(folder)),
      log_(log ? std::move(log) : ConverterLog(logToStderr)) {}

std::string YomitoriConverter::pathOf(std::string_view ending) const {
    std::string path = folder_ + "/yomitori";
    if (depth_ > 1) path.append("-").append(std::to_string(depth_));
    return path.append(ending);
}

std::vector<std::u16string> YomitoriConverter::convert(std::u16string_view prepared) {
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting(depth_);

    if (auto problem = usableFolder(); !problem.empty()) return fail(problem);
    const std::string inputPath = pathOf(".tmp");
    const std::string outputPath = pathOf("-out.tmp");

    if (std::remove(outputPath.c_str()) != 0 && errno != ENOENT) {
        return fail("cannot remove the old " + outputPath + ": " + systemError());
    }
    if (auto problem = createFile(inputPath, common::encodeCp932(prepared) + "\r\n"); !problem.empty()) {
        return fail(problem);
    }
    const ProcessOutcome outcome = runner_.run({program_, {"-k", inputPath}, outputPath, false});
    if (!outcome.started) return fail("cannot start " + program_ + ": " + outcome.error);
    // The converter says what went wrong on its standard error; a failed run's output is not its text.
    if (outcome.exitCode < 0) return fail(program_ + " was stopped");
    if (outcome.exitCode != 0) return fail(program_ + " ended with code " + std::to_string(outcome.exitCode));

    std::string bytes;
    if (!readFile(outputPath, bytes)) return fail("cannot read " + outputPath + ": " + systemError());
    lastReason_.clear();
    return splitOutputLines(bytes);
}

std::string YomitoriConverter::usableFolder() {
    auto problem = ensureFolder(folder_);
    if (problem.empty() || inFreshFolder_) return problem;
    // Our folder is taken (another user's, a link, a file): a new private one serves for this run.
    std::string fresh;
    if (auto freshProblem = makeFreshFolder(fresh); !freshProblem.empty())
        return problem + "; " + freshProblem;
    std::cerr << "mirta7: " << problem << "; the exchange files go to " << fresh << '\n';
    folder_ = std::move(fresh);
    inFreshFolder_ = true;
    return ensureFolder(folder_);
}

std::vector<std::u16string> YomitoriConverter::fail(const std::string& reason) {
    if (reason != lastReason_) log_(reason);
    lastReason_ = reason;
    return {};
}

std::vector<std::u16string> splitOutputLines(std::string_view bytes) {
    std::vector<std::u16string> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(common::decodeCp932(line));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace mirta7
