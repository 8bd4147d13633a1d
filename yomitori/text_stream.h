#pragma once
// Console text mode over file descriptors: carriage returns dropped and 0x1A ending the input on the way
// in, every line feed written as carriage return and line feed on the way out.

#include <cstddef>
#include <string>
#include <string_view>

namespace yomitori {

class TextReader {
  public:
    explicit TextReader(int fd) : fd_(fd) {}

    /// Replaces the line's text with the next line, whatever its length, up to and including its line
    /// feed. False at the end of the input.
    bool readLine(std::string& line);

    /// True when a read error, not the end of the data, ended the input.
    bool failed() const { return failed_; }

  private:
    bool fill();

    int fd_;
    char chunk_[65536];
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool finished_ = false;
    bool failed_ = false;
};

class TextWriter {
  public:
    explicit TextWriter(int fd) : fd_(fd) {}
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter() { flush(); }

    void write(std::string_view text);

    /// Writes out what is buffered; false when any write so far has failed.
    bool flush();

  private:
    void put(char c) {
        if (used_ == sizeof buffer_) flush();
        buffer_[used_++] = c;
    }

    int fd_;
    char buffer_[65536];
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace yomitori
