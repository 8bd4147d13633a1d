#include "mirta7/dictionary/load_dictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace mirta7 {
namespace {

using testing::entriesOf;

struct LoadCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> entries;  // UTF-8
};

TEST(LoadDictionary, LinesFieldsAndEncodings) {
    const LoadCase cases[] = {
        {"empty file", "", {}},
        {"CR LF and lone CR end lines", "a\tb\r\nc\rd", {"a:b", "c", "d"}},
        {"lone LF stays in the line", "a\tb\nc\td\ne", {"a:b\nc\td\ne"}},
        {"LF after CR LF starts the next line", "a\r\n\nb", {"a", "\nb"}},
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

std::string linesFile(std::size_t count) {
    std::string file;
    for (std::size_t i = 1; i <= count; ++i)
        file.append("w").append(std::to_string(i)).append("\ttraduko\r\n");
    return file;
}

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

TEST(LoadDictionary, UnreadableFileGivesSystemErrorAndEmptyStore) {
    const auto dir = std::filesystem::temp_directory_path();
    const struct {
        std::filesystem::path path;
        int error;
    } cases[] = {
        {dir / "mirta7-no-such-dictionary.txt", ENOENT},
        {dir, EISDIR},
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

TEST(LoadDictionary, HugeLinesAndBinaryDataLoadWhole) {
    const std::string huge(1 << 20, 'a');
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    const auto path = std::filesystem::temp_directory_path() / "mirta7-test-bad-input.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << "before\tx\r\n" << huge << "\tgloss\r\n" << binary << "\r\nafter\ty\r\n";
    }
    const LoadResult result = loadDictionary(path);
    std::filesystem::remove(path);
    ASSERT_GE(result.store.size(), 3u);
    EXPECT_EQ(result.store.entry(0), u"before:x");
    EXPECT_EQ(result.store.entry(1).size(), huge.size() + 6);
    EXPECT_EQ(result.store.entry(result.store.size() - 1), u"after:y");
}

}  // namespace
}  // namespace mirta7
