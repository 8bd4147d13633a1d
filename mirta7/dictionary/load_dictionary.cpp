#include "mirta7/dictionary/load_dictionary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/cp932.h"
#include "common/utf.h"

namespace mirta7 {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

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

/// Reads the whole file into bytes; returns 0 or the errno of the failure.
int readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return errno;
    struct stat info {};
    const std::size_t expected = ::fstat(file.get(), &info) == 0 && info.st_size > 0 ? info.st_size : 0;
    // Read straight into the string; one more byte than the size shows the end of a file that did not grow.
    std::size_t used = 0;
    bytes.resize(expected + 1);
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return 0;
}

/// The lines of the file, decoded one by one. A line ends at CR LF or a lone CR, which belong to no line;
/// neither byte occurs inside a multi-byte character of CP932 or UTF-8, so a broken character never
/// swallows a line end. Stops after kMaxEntries lines and says whether more followed.
template <typename Decode>
bool decodeLines(std::string_view bytes, Decode decode, TextTable& lines) {
    lines.reserve(bytes.size() / 32, bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (lines.size() == kMaxEntries) return true;
        auto end = bytes.find('\r', start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.buffer() += decode(bytes.substr(start, end - start));
        lines.close();
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return false;
}

}  // namespace

LoadResult loadDictionaryText(std::string bytes) {
    LoadResult result;
    TextTable lines;
    bool tooMany = false;
    std::string_view text = bytes;
    if (common::isValidUtf8(text)) {
        if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
        tooMany = decodeLines(text, common::fromUtf8, lines);
    } else {
        tooMany = decodeLines(text, common::decodeCp932, lines);
    }
    std::string().swap(bytes);  // the file's bytes go before the keys are made: a lower peak
    if (tooMany) result.messages.emplace_back(kTooManyEntries);
    result.store = WordStore(std::move(lines));
    return result;
}

LoadResult loadDictionary(const std::filesystem::path& path) {
    std::string bytes;
    if (const int error = readWholeFile(path, bytes); error != 0) {
        LoadResult result;
        result.readable = false;
        // The system's text, a blank and the path, as for the engine: the user can tell which file it was.
        result.messages.push_back(common::fromUtf8(std::string(std::strerror(error)) + " " + path.string()));
        return result;
    }
    return loadDictionaryText(std::move(bytes));
}

}  // namespace mirta7
