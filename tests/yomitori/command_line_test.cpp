/*
 * Checks how parseOptions turns command-line arguments into mapping flags, a whole-line switch and
 * a file count, and how many usage texts it writes to its error stream. Each table case runs the
 * parser on fresh Options and compares the result, the usage count, all three fields and
 * anyMapping. The cases show that only the letter right after "-" or "/" counts, that a lone "-"
 * is rejected while "/" and absolute paths are files, and that clashing mappings add one usage
 * text in all, beside one for each unknown option.
 */
#include "yomitori/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/lcmap.h"

namespace yomitori {
namespace {

using namespace common;

/// Runs parseOptions and counts the usage texts it wrote.
int usageCount(const std::vector<std::string_view>& arguments, Options& options, bool& good) {
    // The parser writes to a temporary file that is read back whole: ftell gives the bytes
    // written, rewind returns to the start, and fread's count trims the string if fewer bytes come
    // back.
    std::FILE* errors = std::tmpfile();
    good = parseOptions(arguments, options, errors);
    std::string text(static_cast<std::size_t>(std::ftell(errors)), '\0');
    std::rewind(errors);
    text.resize(std::fread(text.data(), 1, text.size(), errors));
    std::fclose(errors);
    int count = 0;
    for (std::size_t at = text.find("Usage:"); at != std::string::npos; at = text.find("Usage:", at + 1))
        ++count;
    return count;
}

TEST(ParseOptions, LettersFlagsAndFiles) {
    const struct {
        std::vector<std::string_view> arguments;
        bool good;
        int usages;
        int files;
        std::uint32_t flags;
        bool wholeLine;
    } cases[] = {
        {{}, true, 0, 0, 0, false},
        {{"-k", "in.txt"}, true, 0, 1, kMapKatakana, false},
        {{"-K"}, true, 0, 0, kMapKatakana, false},
        {{"-kxyz"}, true, 0, 0, kMapKatakana, false},
        {{"/k", "in.txt"}, true, 0, 1, kMapKatakana, false},
        {{"/G"}, true, 0, 0, kMapHiragana, false},
        {{"-h"}, true, 0, 0, kMapHalfWidth | kMapKatakana, false},
        {{"-g", "-z", "-l"}, true, 0, 0, kMapHiragana | kMapFullWidth | kMapLowerCase, false},
        {{"-k", "-h", "-u"}, true, 0, 0, kMapKatakana | kMapHalfWidth | kMapUpperCase, false},
        // opposite mappings: usage once, whatever else is wrong
        {{"-g", "-k"}, false, 1, 0, kMapHiragana | kMapKatakana, false},
        {{"-g", "-h"}, false, 1, 0, kMapHiragana | kMapHalfWidth | kMapKatakana, false},
        {{"-z", "-h", "in.txt"}, false, 1, 1, kMapFullWidth | kMapHalfWidth | kMapKatakana, false},
        {{"-l", "-U"}, false, 1, 0, kMapLowerCase | kMapUpperCase, false},
        {{"-l", "-u", "-q"}, false, 2, 0, kMapLowerCase | kMapUpperCase, false},
        {{"-a"}, true, 0, 0, 0, true},
        {{"a.txt", "-A", "b.txt", "a.txt"}, true, 0, 3, 0, true},
        {{"/tmp/yomitori.tmp"}, true, 0, 1, 0, false},  // an absolute path is a file
        {{"/"}, true, 0, 1, 0, false},
        {{"-"}, false, 1, 0, 0, false},
        {{"-k", "-q", "in.txt", "/x", "-"}, false, 3, 1, kMapKatakana, false},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const auto a : c.arguments) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        Options options;
        bool good = false;
        EXPECT_EQ(usageCount(c.arguments, options, good), c.usages);
        EXPECT_EQ(good, c.good);
        EXPECT_EQ(options.fileCount, c.files);
        EXPECT_EQ(options.mapFlags, c.flags);
        EXPECT_EQ(options.wholeLineMode, c.wholeLine);
        // anyMapping must agree with whether any flag bit is set.
        EXPECT_EQ(options.anyMapping(), c.flags != 0);
    }
}

}  // namespace
}  // namespace yomitori
