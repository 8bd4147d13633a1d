#include "mirta7/dictionary/load_dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/utf.h"

namespace mirta7 {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
// How much of the file the UTF-16 test looks at when there is no byte order mark.
constexpr std::size_t kUtf16Sample = 4096;
// A long line is decoded this many bytes at a time, so that no second copy of it stands beside the store.
constexpr std::size_t kDecodePiece = std::size_t{1} << 20;

constexpr std::string_view kNotRegularFile = "Not a regular file";
constexpr std::u16string_view kUtf16Refused =
    u"The dictionary is UTF-16 text, which cannot be read: save it as UTF-8 or Shift_JIS";

/// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

/// Why a file could not be read: the system's text for an errno, or our own.
struct ReadFailure {
    std::string text;
};

/// Reads a regular file into bytes, at most `limit` + 1 of them (one more than the limit shows that the
/// file is too long). Opening does not block, so a FIFO or a device is turned away by its type.
std::optional<ReadFailure> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           std::string& bytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return ReadFailure{std::strerror(errno)};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return ReadFailure{std::strerror(errno)};
    if (S_ISDIR(info.st_mode)) return ReadFailure{std::strerror(EISDIR)};
    if (!S_ISREG(info.st_mode)) return ReadFailure{std::string(kNotRegularFile)};
    const std::size_t wanted = limit + 1;
    const std::size_t expected = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // Read straight into the string; one more byte than the size shows the end of a file that did not grow.
    std::size_t used = 0;
    bytes.resize(std::min(expected + 1, wanted));
    while (used < wanted) {
        if (used == bytes.size()) bytes.resize(std::min(bytes.size() * 2, wanted));
        const ssize_t got = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ReadFailure{std::strerror(errno)};
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return std::nullopt;
}

/// UTF-16 by its byte order mark, or by the NUL bytes that ASCII text in UTF-16 has in every other byte.
bool isUtf16(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom)) return true;
    const std::string_view sample = bytes.substr(0, kUtf16Sample);
    const std::size_t pairs = sample.size() / 2;
    std::size_t nulAt[2] = {0, 0};
    for (std::size_t i = 0; i < pairs * 2; ++i) nulAt[i % 2] += sample[i] == '\0';
    return pairs >= 2 && std::max(nulAt[0], nulAt[1]) * 4 >= pairs * 3 &&
           std::min(nulAt[0], nulAt[1]) * 4 < pairs;
}

void appendUtf8(std::string_view bytes, std::u16string& out) {
    while (!bytes.empty()) {
        // The text is valid UTF-8: a piece ends before a byte that begins a character.
        std::size_t cut = std::min(bytes.size(), kDecodePiece);
        while (cut < bytes.size() && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
        out += common::fromUtf8(bytes.substr(0, cut));
        bytes.remove_prefix(cut);
    }
}

std::u16string lineTooLong(std::size_t line, std::size_t limit) {
    return common::fromUtf8("Line " + std::to_string(line) + " of the dictionary is longer than " +
                            std::to_string(limit >> 20) + " MiB: it and the lines after it are not loaded");
}

std::u16string fileTooLarge(std::size_t limit) {
    return common::fromUtf8("The dictionary is larger than " + std::to_string(limit >> 20) +
                            " MiB: only the lines in its first " + std::to_string(limit >> 20) +
                            " MiB are loaded");
}

/// The lines of the file, decoded one by one. A line ends at `lineEnd` (CR, or LF in a file without CR),
/// and an LF right after a CR belongs to that line end; no line end occurs inside a multi-byte character
/// of CP932 or UTF-8, so a broken character never swallows one. Stops after kMaxEntries lines, or before
/// a line longer than the limit, with the message for it.
template <typename Decode>
void decodeLines(std::string_view bytes, char lineEnd, std::size_t lineLimit, Decode decode, TextTable& lines,
                 std::vector<std::u16string>& messages) {
    lines.reserve(bytes.size() / 32, bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (lines.size() == kMaxEntries) {
            messages.emplace_back(kTooManyEntries);
            return;
        }
        auto end = bytes.find(lineEnd, start);
        if (end == std::string_view::npos) end = bytes.size();
        if (end - start > lineLimit) {
            messages.push_back(lineTooLong(lines.size() + 1, lineLimit));
            return;
        }
        decode(bytes.substr(start, end - start), lines.buffer());
        lines.close();
        start = end + 1;
        if (lineEnd == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
}

}  // namespace

LoadResult loadDictionaryText(std::string bytes, const LoadLimits& limits) {
    LoadResult result;
    std::string_view text = bytes;
    if (isUtf16(text)) {
        result.readable = false;
        result.messages.emplace_back(kUtf16Refused);
        return result;
    }
    const bool hasCr = text.find('\r') != std::string_view::npos;
    const char lineEnd = hasCr ? '\r' : '\n';
    if (text.size() > limits.fileBytes) {
        // Whole lines only: the one the limit cuts is left out with everything after it.
        text = text.substr(0, limits.fileBytes);
        const auto lastEnd = text.rfind(lineEnd);
        text = text.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
        result.messages.push_back(fileTooLarge(limits.fileBytes));
    }
    TextTable lines;
    std::vector<std::u16string> messages;
    if (common::isValidUtf8(text)) {
        if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
        decodeLines(text, lineEnd, limits.lineBytes, appendUtf8, lines, messages);
    } else {
        decodeLines(text, lineEnd, limits.lineBytes, common::appendCp932, lines, messages);
    }
    std::string().swap(bytes);  // the file's bytes go before the keys are made: a lower peak
    result.messages.insert(result.messages.end(), messages.begin(), messages.end());
    result.store = WordStore(std::move(lines));
    return result;
}

LoadResult loadDictionary(const std::filesystem::path& path, const LoadLimits& limits) {
    std::string bytes;
    if (const auto failure = readRegularFile(path, limits.fileBytes, bytes)) {
        LoadResult result;
        result.readable = false;
        // The reason, a blank and the path, as for the engine: the user can tell which file it was.
        result.messages.push_back(common::fromUtf8(failure->text + " " + path.string()));
        return result;
    }
    return loadDictionaryText(std::move(bytes), limits);
}

}  // namespace mirta7
