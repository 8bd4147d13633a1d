/*
 * Tests the console text streams over real file descriptors: TextReader splits input into lines,
 * drops every CR and stops at a 0x1A byte, TextWriter turns each LF into CR LF, and GrowBuffer
 * keeps text in storage that only grows. Each stream test works on a TempFile, an unnamed
 * temporary file whose descriptor the stream reads or writes directly. readAll drains a reader
 * line by line and also fails the test if the reader reports an error.
 */
#include "yomitori/text_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "yomitori/convert_stream.h"
#include "yomitori/grow_buffer.h"

namespace yomitori {
namespace {

using namespace std::string_literals;

/// A temporary file holding the bytes; closed with the object.
class TempFile {
  public:
    // rewind flushes the bytes out of the FILE buffer and puts the offset at zero, so a reader of
    // the raw descriptor sees all of them from the start.
    explicit TempFile(std::string_view bytes = {}) : file_(std::tmpfile()) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file_);
        std::rewind(file_);
    }
    ~TempFile() { std::fclose(file_); }
    int fd() const { return fileno(file_); }
    // Seeks the raw descriptor back to the start, since a writer leaves the offset at the end, and
    // reads with read() rather than through the FILE buffer.
    std::string contents() const {
        std::string text;
        ::lseek(fd(), 0, SEEK_SET);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fd(), buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

  private:
    std::FILE* file_;
};

// Collects lines until readLine returns false; a false that came from an error rather than the end
// is caught by the failed() check.
std::vector<std::string> readAll(std::string_view bytes) {
    TempFile file(bytes);
    TextReader reader(file.fd());
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) lines.push_back(line);
    EXPECT_FALSE(reader.failed());
    return lines;
}

TEST(TextReader, ConsoleTextModeLines) {
    // Every line keeps its LF. In "every CR is dropped", "a\rb\r\r\n\r" gives just "ab\n": the
    // trailing CR adds no empty line. The 200000-byte line and the 70000 CRs are longer than one
    // read chunk, as the case names say, so they check that a line and the CR dropping carry
    // across reads.
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"lines keep their line feed", "a\nb\n", {"a\n", "b\n"}},
        {"last line without line feed", "a\nb", {"a\n", "b"}},
        {"CR LF becomes LF", "a\r\nb\r\n", {"a\n", "b\n"}},
        {"every CR is dropped", "a\rb\r\r\n\r", {"ab\n"}},
        {"0x1A ends the input",
         "a\nb\x1A"
         "c\nd\n",
         {"a\n", "b"}},
        {"0x1A at the start",
         "\x1A"
         "abc",
         {}},
        {"zero bytes are kept", "a\0b\n"s, {"a\0b\n"s}},
        {"a line longer than the read chunk stays one line",
         std::string(200000, 'x') + "\nb",
         {std::string(200000, 'x') + "\n", "b"}},
        {"CRs across chunks are dropped", std::string(70000, '\r') + "ab\n", {"ab\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.input), c.lines);
    }
}

// read() on a pipe's write end fails, so readLine returns false, empties the line it was given,
// and failed() turns true.
TEST(TextReader, ReadErrorIsReported) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    TextReader reader(fds[1]);  // the write end of a pipe cannot be read
    std::string line = "old";
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(reader.failed());
    ::close(fds[1]);
}

// The writer sits in its own scope so it is gone before contents() reads the file. LFs split
// across writes each still gain a CR, the long run passes unchanged, and a zero byte is kept.
TEST(TextWriter, LineFeedsBecomeCrLf) {
    TempFile file;
    {
        TextWriter writer(file.fd());
        writer.write("a\nb");
        writer.write("\n\n");
        writer.write(std::string(70000, 'x'));
        writer.write("\0\n"s);
        EXPECT_TRUE(writer.flush());
    }
    EXPECT_EQ(file.contents(), "a\r\nb\r\n\r\n" + std::string(70000, 'x') + "\0\r\n"s);
}

// Capacity is the text length plus one for the terminator: "abcdef" takes 7, "ab" keeps 7,
// "abcdefgh" grows to exactly 9. grow(20) keeps those 9 bytes and zero-fills the 11 new ones;
// release drops capacity back to 0.
TEST(GrowBuffer, GrowsExactlyAndNeverShrinks) {
    GrowBuffer buffer;
    EXPECT_EQ(buffer.capacity(), 0u);
    EXPECT_EQ(buffer.text(), "");
    buffer.setText("abcdef");
    EXPECT_EQ(buffer.capacity(), 7u);
    EXPECT_EQ(buffer.text(), "abcdef");
    buffer.setText("ab");
    EXPECT_EQ(buffer.capacity(), 7u);
    EXPECT_EQ(buffer.text(), "ab");
    buffer.setText("abcdefgh");
    EXPECT_EQ(buffer.capacity(), 9u);
    EXPECT_EQ(buffer.text(), "abcdefgh");
    const char* data = buffer.grow(20);
    EXPECT_EQ(std::string(data, 9), "abcdefgh"s + '\0');
    EXPECT_EQ(std::string(data + 9, 11), std::string(11, '\0'));
    buffer.release();
    EXPECT_EQ(buffer.capacity(), 0u);
    EXPECT_EQ(buffer.text(), "");
}

}  // namespace
}  // namespace yomitori
