#include "mirta7/adapters/posix/yomitori_converter.h"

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

/// Writes the bytes as the whole file; empty on success, else the reason.
std::string writeFile(const std::string& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return "cannot write " + path + ": " + systemError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!written || std::fclose(file.release()) != 0) return "cannot write " + path + ": " + systemError();
    return {};
}

/// Reads the whole file into bytes; false when it cannot be opened or read.
bool readFile(const std::string& path, std::string& bytes) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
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

    if (auto problem = ensureFolder(folder_); !problem.empty()) return fail(problem);
    const std::string inputPath = pathOf(".tmp");
    const std::string outputPath = pathOf("-out.tmp");

    if (std::remove(outputPath.c_str()) != 0 && errno != ENOENT) {
        return fail("cannot remove the old " + outputPath + ": " + systemError());
    }
    if (auto problem = writeFile(inputPath, common::encodeCp932(prepared) + "\r\n"); !problem.empty()) {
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
