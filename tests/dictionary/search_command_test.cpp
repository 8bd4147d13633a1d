/*
 * Drives runSearchCommand as a command-line program. It passes argv with a program name in front,
 * a path that does not exist, and string streams that capture output and errors. The cases check
 * the exit status: 0 on success, 1 when the dictionary cannot be read, 2 for a bad command line,
 * with the usage text on the error stream. They also check that --pages caps the pages printed,
 * with 0 meaning all.
 */
#include "mirta7/dictionary/search_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

// A cp932 dictionary from the test data directory. With "*" it spans more than one page but no
// more than two, which PagesStopAtTheGivenCount relies on.
const std::string kFixture = std::string(DICTIONARY_TEST_DATA) + "/search_cp932.txt";

struct SearchRun {
    int status;
    std::string out;
    std::string err;
};

SearchRun run(std::vector<std::string> args) {
    // args is taken by value, so its strings are writable and argv's pointers into them stay valid
    // through the call.
    args.insert(args.begin(), "mirta7");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    std::ostringstream out;
    std::ostringstream err;
    const int status = runSearchCommand(static_cast<int>(argv.size()), argv.data(), "/nonexistent", out, err);
    return {status, out.str(), err.str()};
}

TEST(SearchCommand, WrongCommandLinesAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--search"},
        {"--prefix"},
        {"--search", "a", "--pages"},
        {"--search", "a", "--pages", "-1"},
        {"--search", "a", "--pages", "2x"},
        {"--search", "a", "--bogus"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const SearchRun result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("usage: mirta7 --search TEXT"), std::string::npos);
    }
}

TEST(SearchCommand, MissingDictionaryIsAnError) {
    const SearchRun result = run({"--search", "bona", "--dictionary", "/nonexistent/mirta7dic.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("No such file or directory"), std::string::npos);
}

TEST(SearchCommand, PagesStopAtTheGivenCount) {
    const SearchRun one = run({"--search", "*", "--dictionary", kFixture});
    const SearchRun two = run({"--search", "*", "--pages", "2", "--dictionary", kFixture});
    const SearchRun all = run({"--search", "*", "--pages", "0", "--dictionary", kFixture});
    EXPECT_EQ(one.status, 0);
    EXPECT_TRUE(one.out.ends_with(" ( 続く ) \r\n"));
    // Two pages already cover the whole fixture, so asking for all pages prints the same text.
    EXPECT_EQ(two.out, all.out);
    EXPECT_GT(two.out.size(), one.out.size());
    EXPECT_TRUE(one.err.empty());
}

TEST(SearchCommand, AllPagesEndWithTheEndOfSearchMarkAfterAFullPage) {
    const testing::TempDir dir("sixteen");
    std::string lines, expected;
    for (int i = 0; i < 16; ++i) {
        lines.append("w").append(std::to_string(i)).append("\tx\r\n");
        expected.append("w").append(std::to_string(i)).append(":x\r\n");
    }
    const SearchRun result =
        run({"--search", "w", "--prefix", "--pages", "0", "--dictionary", dir.write("sixteen.txt", lines)});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected + " ( 続く ) \r\n (検索完了)\r\n");
}

}  // namespace
}  // namespace mirta7
