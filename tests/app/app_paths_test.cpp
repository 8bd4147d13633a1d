// Where the window's files go when the environment says little or nothing.

#include "mirta7/app/app_paths.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/environment.h"

namespace mirta7 {
namespace {

class AppPathsTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_.removeAll(); }

    // The five variables the paths are derived from; SetUp clears all of them, so each test starts
    // with none set.
    const testing::SavedEnvironment saved_{"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                           "XDG_RUNTIME_DIR"};
};

// A shared folder such as /tmp would let another user plant the files before we write them.
TEST_F(AppPathsTest, WithoutHomeEverythingGoesToTheHomeOfThePasswordDatabase) {
    const passwd* entry = ::getpwuid(::getuid());
    // Tests that cannot know the expected home are skipped, not failed.
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/')
        GTEST_SKIP() << "this user has no home in the password database";
    const std::filesystem::path home = entry->pw_dir;
    // HOME unset (left cleared by SetUp), empty or relative: each case must fall back to the
    // password database home.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(value ? value : "(unset)");
        if (value) ::setenv("HOME", value, 1);
        EXPECT_EQ(settingsFilePath(), home / ".config/mirta7/mirta7.ini");
        EXPECT_EQ(memoFilePath(), home / ".local/share/mirta7/mirtamemo.txt");
        EXPECT_EQ(lockDirectory(), home / ".cache/mirta7");
    }
}

TEST_F(AppPathsTest, LockFallbacksComeInOneOrderWithoutTheLockFolder) {
    ::setenv("HOME", "/home/u", 1);
    // For example, effective uid 1000 gives /tmp/mirta7-1000.
    const std::filesystem::path last = "/tmp/mirta7-" + std::to_string(::geteuid());
    ::setenv("XDG_RUNTIME_DIR", "/run/user/7", 1);
    // With a runtime folder set, locks go under it, and the fallbacks are the cache folder and
    // then the /tmp folder.
    EXPECT_EQ(lockDirectory(), "/run/user/7/mirta7");
    EXPECT_EQ(lockFallbacks(), (std::vector<std::filesystem::path>{"/home/u/.cache/mirta7", last}));
    ::unsetenv("XDG_RUNTIME_DIR");
    // Without it, the cache folder becomes the lock folder and is no longer listed among the
    // fallbacks.
    EXPECT_EQ(lockDirectory(), "/home/u/.cache/mirta7");
    EXPECT_EQ(lockFallbacks(), std::vector<std::filesystem::path>{last});
}

}  // namespace
}  // namespace mirta7
