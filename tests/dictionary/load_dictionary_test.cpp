/*
 * Tests dictionary loading. It covers how bytes split into lines, how the first TAB becomes a
 * colon, and how CP932 and UTF-8 are told apart. It also covers too many entries, limits on file
 * and line size, unreadable paths, UTF-16 files and non-regular files. Each LoadResult carries the
 * entry store, the messages to show and whether the file could be read. Most cases give bytes
 * straight to loadDictionaryText, while loadDictionary is given paths.
 */
#include "mirta7/dictionary/load_dictionary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "test_support.h"
#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

using testing::entriesOf;
using namespace std::string_literals;

// The bytes fed to the loader and the entries expected from its store, written as UTF-8 whatever
// the input encoding was.
struct LoadCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> entries;  // UTF-8
};

// Line ends depend on the whole file. Once it contains any CR, only CR LF and a lone CR end lines,
// and a lone LF stays in its line; without any CR, each LF ends a line. A final line end adds no
// empty entry after it. Invalid CP932 bytes become U+FFFD without swallowing the line ends around
// them.
TEST(LoadDictionary, LinesFieldsAndEncodings) {
    const LoadCase cases[] = {
        {"empty file", "", {}},
        {"CR LF and lone CR end lines", "a\tb\r\nc\rd", {"a:b", "c", "d"}},
        {"with CR in the file a lone LF stays in the line", "a\tb\nc\r\nd", {"a:b\nc", "d"}},
        {"LF after CR LF starts the next line", "a\r\n\nb", {"a", "\nb"}},
        {"without any CR LF ends lines", "a\tb\nc\td\n\ne\n", {"a:b", "c:d", "", "e"}},
        {"CP932 without any CR", "\x94\x6e\t\x82\xa0\nx", {"\xe9\xa6\xac:\xe3\x81\x82", "x"}},
        {"only the first TAB becomes a colon", "abc\tdef\tghi", {"abc:def\tghi"}},
        {"a line without TAB is kept", "nur kapvorto\r\n", {"nur kapvorto"}},
        {"only line ends", "\r\n\r\n\r\r", {"", "", "", ""}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"CP932", "\x94\x6e\x09\x82\xa0", {"\xe9\xa6\xac:\xe3\x81\x82"}},  // 馬 TAB あ
        {"UTF-8 with BOM", "\xEF\xBB\xBFhundo\t\xe7\x8a\xac", {"hundo:\xe7\x8a\xac"}},
        {"UTF-8 without BOM", "hundo\t\xe7\x8a\xac\r\nkato", {"hundo:\xe7\x8a\xac", "kato"}},
        {"NUL bytes are kept", std::string("a\0b\tc\r\nd", 8), {std::string("a\0b:c", 5), "d"}},
        {"invalid CP932 keeps the lines around it",
         "a\r\n\x81\r\nb\xff\xfd\r\nc",
         {"a", "\xef\xbf\xbd", "b\xef\xbf\xbd\xef\xbf\xbd", "c"}},
        {"lead byte before a line end does not eat it", "x\x81\ry", {"x\xef\xbf\xbd", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = loadDictionaryText(c.bytes);
        EXPECT_EQ(entriesOf(result.store), c.entries);
        EXPECT_TRUE(result.messages.empty());
        EXPECT_TRUE(result.readable);
    }
}

// Builds count lines "w1\ttraduko\r\n", "w2\ttraduko\r\n" and so on, so entry i reads
// "w<i+1>:traduko".
std::string linesFile(std::size_t count) {
    std::string file;
    for (std::size_t i = 1; i <= count; ++i)
        file.append("w").append(std::to_string(i)).append("\ttraduko\r\n");
    return file;
}

// The line past 145001 is dropped with a single over-count message. The last kept entry, at index
// 145000, is still the 145001st line.
TEST(LoadDictionary, KeepsAtMost145001Entries) {
    const LoadResult exact = loadDictionaryText(linesFile(145001));
    EXPECT_EQ(exact.store.size(), 145001u);
    EXPECT_TRUE(exact.messages.empty());

    const LoadResult over = loadDictionaryText(linesFile(145002));
    EXPECT_EQ(over.store.size(), 145001u);
    ASSERT_EQ(over.messages.size(), 1u);
    EXPECT_EQ(over.messages[0], u"件数オーバー");
    EXPECT_EQ(over.store.entry(145000), u"w145001:traduko");
}

// The expected message is the system error text, a space and the path: ENOENT for a missing file
// and EISDIR for a directory.
TEST(LoadDictionary, UnreadableFileGivesSystemErrorAndEmptyStore) {
    const testing::TempDir dir("load");
    ASSERT_TRUE(dir.ok());
    const struct {
        std::filesystem::path path;
        int error;
    } cases[] = {
        {dir.path() / "no-such-dictionary.txt", ENOENT},
        {dir.path(), EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const LoadResult result = loadDictionary(c.path);
        EXPECT_FALSE(result.readable);
        EXPECT_TRUE(result.store.empty());
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(testing::utf8(result.messages[0]),
                  std::string(std::strerror(c.error)) + " " + c.path.string());
    }
}

// Each case must end unreadable, with an empty store and a message naming UTF-16. This holds with
// either byte-order mark, or without a mark when every other byte is NUL.
TEST(LoadDictionary, Utf16IsRefusedWithAMessage) {
    const std::string cases[] = {
        "\xff\xfe"
        "a\0\t\0b\0\r\0\n\0"s,  // little-endian with its mark
        "\xfe\xff"
        "\0a\0\t\0b"s,              // big-endian with its mark
        "h\0u\0n\0d\0o\0\t\0x\0"s,  // no mark: every other byte is NUL
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const LoadResult result = loadDictionaryText(bytes);
        EXPECT_FALSE(result.readable);
        EXPECT_TRUE(result.store.empty());
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_NE(testing::utf8(result.messages[0]).find("UTF-16"), std::string::npos);
    }
}

// With lines limited to 8 bytes, "12345678" is kept, and the 9-byte line stops the load: it is
// reported by its line number and dropped with every later line. For the 40-byte file limit, the
// lines up to "1234567\r\n" take 34 bytes. The cut therefore falls inside "12345678\r\n", and that
// line is lost.
TEST(LoadDictionary, BeyondTheLimitsTheLinesBeforeAreKept) {
    const LoadLimits limits{.fileBytes = 40, .lineBytes = 8};
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> entries;
        const char* message;
    } cases[] = {
        {"a line over the limit", "a\tb\r\n12345678\r\n123456789\r\nz\r\n", {"a:b", "12345678"}, "Line 3 "},
        {"the last line over the limit", "a\n123456789", {"a"}, "Line 2 "},
        {"a file over the limit loses the line it cuts",
         "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n\r\n\r\n1234567\r\n12345678\r\n",
         {"a", "b", "c", "d", "e", "f", "g", "", "", "1234567"},
         "larger than"},
        {"a file over the limit without a line end in it", std::string(50, 'x'), {}, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LoadResult result = loadDictionaryText(c.bytes, limits);
        EXPECT_EQ(entriesOf(result.store), c.entries);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_NE(testing::utf8(result.messages[0]).find(c.message), std::string::npos)
            << testing::utf8(result.messages[0]);
    }
}

// mkfifo must succeed first. The FIFO and /dev/zero must both end unreadable, with an empty store
// and the message "Not a regular file " plus the path.
TEST(LoadDictionary, OnlyRegularFilesAreRead) {
    const testing::TempDir dir("load");
    ASSERT_TRUE(dir.ok());
    const auto fifo = dir.path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening the FIFO must not wait for a writer, and a device must not be read without end.
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        const LoadResult result = loadDictionary(path);
        EXPECT_FALSE(result.readable);
        EXPECT_TRUE(result.store.empty());
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(testing::utf8(result.messages[0]), "Not a regular file " + path.string());
    }
}

// The cut at 100 bytes falls in the run of 'e' with no line end, so only the two earlier lines
// load. The file stays readable, and one message reports the size.
TEST(LoadDictionary, AFileOverTheLimitIsReadOnlyThatFar) {
    const testing::TempDir dir("load");
    ASSERT_TRUE(dir.ok());
    const auto path = dir.path() / "big.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "a\tb\r\nc\td\r\n" << std::string(1000, 'e');
    }
    const LoadResult result = loadDictionary(path, LoadLimits{.fileBytes = 100, .lineBytes = 100});
    EXPECT_TRUE(result.readable);
    EXPECT_EQ(entriesOf(result.store), (std::vector<std::string>{"a:b", "c:d"}));
    EXPECT_EQ(result.messages.size(), 1u);
}

// With the default limits, a 1 MiB line is taken whole: its entry is the line plus ":gloss", 6
// more units. The generated bytes can split into any number of lines, so only the first two
// entries and the last one are pinned.
TEST(LoadDictionary, HugeLinesAndBinaryDataLoadWhole) {
    const std::string huge(1 << 20, 'a');
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    const testing::TempDir dir("load");
    const LoadResult result = loadDictionary(
        dir.write("bad-input.txt", "before\tx\r\n" + huge + "\tgloss\r\n" + binary + "\r\nafter\ty\r\n"));
    ASSERT_GE(result.store.size(), 3u);
    EXPECT_EQ(result.store.entry(0), u"before:x");
    EXPECT_EQ(result.store.entry(1).size(), huge.size() + 6);
    EXPECT_EQ(result.store.entry(result.store.size() - 1), u"after:y");
}

}  // namespace
}  // namespace mirta7
