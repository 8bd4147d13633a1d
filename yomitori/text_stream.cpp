/*
 * TextReader refills a fixed chunk from a descriptor and cuts lines out of it. TextWriter buffers
 * bytes and writes them out when the buffer is full, on flush, or on destruction. Both retry calls
 * interrupted by a signal (EINTR), and both failure flags stay set once raised.
 */
#include "yomitori/text_stream.h"

#include <unistd.h>

#include <cerrno>

namespace yomitori {
namespace {

constexpr char kEndOfText = 0x1A;

}  // namespace

bool TextReader::fill() {
    // After end of data, a read error or 0x1A, the descriptor is not read again.
    if (finished_) return false;
    while (true) {
        const ssize_t n = ::read(fd_, chunk_, sizeof chunk_);
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte read ends the input without counting as a failure.
        failed_ = n < 0;
        finished_ = true;
        return false;
    }
}

bool TextReader::readLine(std::string& line) {
    line.clear();
    while (begin_ < end_ || fill()) {
        const char c = chunk_[begin_++];
        // Every carriage return is dropped, not just one before a line feed.
        if (c == '\r') continue;
        if (c == kEndOfText) {
            finished_ = true;
            // The rest of the chunk after 0x1A is discarded.
            begin_ = end_;
            break;
        }
        line += c;
        if (c == '\n') break;
    }
    // A last line without a line feed is still returned.
    return !line.empty();
}

void TextWriter::write(std::string_view text) {
    for (const char c : text) {
        if (c == '\n') put('\r');
        put(c);
    }
}

bool TextWriter::flush() {
    std::size_t done = 0;
    while (done < used_ && !failed_) {
        const ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure, which keeps the loop from spinning.
        if (n <= 0) {
            failed_ = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The buffer is emptied even after a failure, so put() always has room.
    used_ = 0;
    return !failed_;
}

}  // namespace yomitori
