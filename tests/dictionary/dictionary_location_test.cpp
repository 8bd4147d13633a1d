/*
 * Tests where the dictionary file is looked for. dictionaryCandidates builds an ordered list from
 * the executable's directory and the XDG data variables, read through an injected environment
 * lookup. findDictionary returns an explicitly given path, or else the first candidate that
 * exists.
 */
#include "mirta7/dictionary/dictionary_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

// Builds a lookup from a fixed map so the tests do not depend on the real environment. Names
// missing from the map give no value.
EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

// The order is the executable directory, then the data home (XDG_DATA_HOME, else
// HOME/.local/share), then each data directory (XDG_DATA_DIRS, else /usr/local/share and
// /usr/share), each joined with mirta7/mirta7dic.txt. Empty and relative entries are dropped, a
// trailing slash is not doubled, and without HOME a relative data home adds nothing.
TEST(DictionaryLocation, CandidatesInOrder) {
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        std::vector<fs::path> candidates;
    } cases[] = {
        {"defaults",
         {{"HOME", "/home/u"}},
         {"/opt/m/mirta7dic.txt", "/home/u/.local/share/mirta7/mirta7dic.txt",
          "/usr/local/share/mirta7/mirta7dic.txt", "/usr/share/mirta7/mirta7dic.txt"}},
        {"XDG variables",
         {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/data"}, {"XDG_DATA_DIRS", "/a::relative:/b/"}},
         {"/opt/m/mirta7dic.txt", "/data/mirta7/mirta7dic.txt", "/a/mirta7/mirta7dic.txt",
          "/b/mirta7/mirta7dic.txt"}},
        {"empty values count as unset",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
         {"/opt/m/mirta7dic.txt", "/h/.local/share/mirta7/mirta7dic.txt",
          "/usr/local/share/mirta7/mirta7dic.txt", "/usr/share/mirta7/mirta7dic.txt"}},
        {"no home, relative data home",
         {{"XDG_DATA_HOME", "rel"}, {"XDG_DATA_DIRS", "/x"}},
         {"/opt/m/mirta7dic.txt", "/x/mirta7/mirta7dic.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dictionaryCandidates("/opt/m", environmentOf(c.environment)), c.candidates);
    }
}

// Files are created from the last candidate to the first, so each find must move to the earlier
// one. A given path wins even though it does not exist. Once the directory is removed, the
// executable's candidate is still returned.
TEST(DictionaryLocation, FirstExistingWinsGivenPathFirst) {
    const testing::TempDir dir("location");
    const fs::path root = dir.path();
    fs::create_directories(root / "exe");
    fs::create_directories(root / "home/mirta7");
    fs::create_directories(root / "share/mirta7");
    std::ofstream(root / "share/mirta7/mirta7dic.txt") << "a\tb\r\n";
    const auto environment = environmentOf(
        {{"XDG_DATA_HOME", (root / "home").string()}, {"XDG_DATA_DIRS", (root / "share").string()}});

    EXPECT_EQ(findDictionary(std::nullopt, root / "exe", environment), root / "share/mirta7/mirta7dic.txt");
    std::ofstream(root / "home/mirta7/mirta7dic.txt") << "a\tb\r\n";
    EXPECT_EQ(findDictionary(std::nullopt, root / "exe", environment), root / "home/mirta7/mirta7dic.txt");
    std::ofstream(root / "exe/mirta7dic.txt") << "a\tb\r\n";
    EXPECT_EQ(findDictionary(std::nullopt, root / "exe", environment), root / "exe/mirta7dic.txt");
    EXPECT_EQ(findDictionary(fs::path("/given/d.txt"), root / "exe", environment), "/given/d.txt");
    fs::remove_all(root);
    EXPECT_EQ(findDictionary(std::nullopt, root / "exe", environment), root / "exe/mirta7dic.txt");
}

}  // namespace
}  // namespace mirta7
