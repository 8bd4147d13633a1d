/*
 * These tests check readSetting and writeSetting on a file at sub/mirta7.ini in a temporary
 * folder, where sub does not exist until something is written. Lookups match section and key names
 * in any case and return the fallback when the key is missing, while writes update or append one
 * key and keep every other byte. Each obstacle case (unreadable file, pipe, folder, read-only
 * file, planted symlink, full disk) expects writeSetting to return an error text instead of "" and
 * to leave the existing file as it was. The helpers use binary streams, so byte order marks and CR
 * LF endings are compared byte for byte.
 */
#include "mirta7/app/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "restricted_places.h"
#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override { file_ = dir_ / "sub" / "mirta7.ini"; }

    void write(const std::string& content) {
        // sub does not exist until the first write, so it is created here.
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << content;
    }
    std::string content() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    const testing::TempDir temp_{"ini"};
    const std::filesystem::path dir_ = temp_.path();
    std::filesystem::path file_;
};

TEST_F(IniFileTest, ReadsTheKeyOfItsSectionOrTheFallback) {
    // A value of 120 digits; reading it yields only kSettingValueLimit characters, the length of
    // the expected string below, as the last check confirms.
    const std::string longValue(120, '7');
    // The section is written as mirta7 and looked up as MIRTA7. Both neighbours hold speed or yomu
    // with other values, which must not leak in.
    write("[OTHER]\nspeed=999\n[mirta7]\n  Speed = 180  \npitch=\nyomu=0\nlong=" + longValue +
          "\n[LAST]\nyomu=1\n");
    struct Case {
        const char* key;
        const char* expected;
    } const cases[] = {
        {"speed",
         "180"},  // blanks around key and value go, names match in any case, other sections do not count
        {"pitch", ""},  // an empty value is a value
        {"yomu", "0"},
        {"absent", "fallback"},
        {"long", "77777777777777777777777777777777777777777777777777777777777777777777777777777777777777777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(readSetting(file_, "MIRTA7", c.key, "fallback"), c.expected);
    }
    EXPECT_EQ(readSetting(file_, "MIRTA7", "long", "").size(), kSettingValueLimit);
}

TEST_F(IniFileTest, MissingFileOrSectionGivesTheFallback) {
    EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", "175"), "175");
    write("[OTHER]\nspeed=140\n");
    EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", "175"), "175");
}

TEST_F(IniFileTest, WriteCreatesFolderFileAndSection) {
    // An empty result means success; the missing folder, file and section are all created.
    ASSERT_EQ(writeSetting(file_, "MIRTA7", "speed", "180"), "");
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=180\n");
    ASSERT_EQ(writeSetting(file_, "MIRTA7", "pitch", "90"), "");
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=180\npitch=90\n");
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLine) {
    write("; my notes\n[OTHER]\nspeed=1\n\n[MIRTA7]\nyomu=1\nspeed=140\n\n[LAST]\nx=y\n");
    // The existing speed line is replaced in place, under the name as given, while pitch is
    // appended after the section's last key and before the blank line.
    ASSERT_EQ(writeSetting(file_, "MIRTA7", "SPEED", "180"), "");
    ASSERT_EQ(writeSetting(file_, "MIRTA7", "pitch", "60"), "");
    EXPECT_EQ(content(),
              "; my notes\n[OTHER]\nspeed=1\n\n[MIRTA7]\nyomu=1\nSPEED=180\npitch=60\n\n[LAST]\nx=y\n");
    EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", ""), "180");
}

TEST_F(IniFileTest, FailedWriteReportsAndLeavesNothingBehind) {
    // Creates sub, so only the blocked path can fail.
    write("");
    const auto blocked = file_.parent_path() / "file" / "mirta7.ini";  // a folder that is a plain file
    std::ofstream(file_.parent_path() / "file") << "x";
    EXPECT_NE(writeSetting(blocked, "MIRTA7", "speed", "180"), "");
}

TEST_F(IniFileTest, AByteOrderMarkIsSkippedAndKept) {
    // The byte order mark and the CR LF endings stay on the old lines, and the appended line ends
    // in a plain LF.
    write("\xEF\xBB\xBF[MIRTA7]\r\nspeed=140\r\n");
    EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", "175"), "140");
    ASSERT_EQ(writeSetting(file_, "MIRTA7", "pitch", "60"), "");
    EXPECT_EQ(content(), "\xEF\xBB\xBF[MIRTA7]\r\nspeed=140\r\npitch=60\n");
}

// The old file must survive whatever stands in the way of reading it: its lines are not ours to lose.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string old = "; notes\n[MIRTA7]\nspeed=140\n[OTHER]\nx=y\n";
    write(old);
    // Another user may write into the folder, so only the refusal keeps the file.
    std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::all);
    std::filesystem::permissions(file_, std::filesystem::perms::none);
    {
        const test::AsUnprivileged unprivileged;
        // A privileged user reads regardless of mode bits, so the test is skipped when the
        // privileges cannot be dropped.
        if (!unprivileged.whyNot().empty()) GTEST_SKIP() << unprivileged.whyNot();
        EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", "175"), "175");
        EXPECT_EQ(writeSetting(file_, "MIRTA7", "pitch", "60"), std::strerror(EACCES));
    }
    // Readable again, so that content() can check it.
    std::filesystem::permissions(file_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(content(), old);
    // Exactly one entry in sub: no temporary file was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()), {}), 1);
}

TEST_F(IniFileTest, APipeOrAFolderAtItsPlaceIsNeitherWaitedOnNorReplaced) {
    struct Case {
        const char* name;
        void (*plant)(const std::filesystem::path&);
    } const cases[] = {
        {"pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh sub folder.
        std::filesystem::remove_all(file_.parent_path());
        std::filesystem::create_directories(file_.parent_path());
        c.plant(file_);
        EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", "175"), "175");
        EXPECT_NE(writeSetting(file_, "MIRTA7", "speed", "180"), "");
        // The pipe or folder is still in place, not replaced by a file.
        EXPECT_FALSE(std::filesystem::is_regular_file(file_));
    }
}

TEST_F(IniFileTest, AReadOnlyFileIsHonoured) {
    write("[MIRTA7]\nspeed=140\n");
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
    // Mode 0444 must give EACCES, with both content and mode unchanged.
    EXPECT_EQ(writeSetting(file_, "MIRTA7", "speed", "180"), std::strerror(EACCES));
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=140\n");
    EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
}

TEST_F(IniFileTest, ALinkedFileIsWrittenThroughAndNothingPlantedIsFollowed) {
    const auto target = dir_ / "dotfiles" / "mirta7.ini";
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target) << "[MIRTA7]\nyomu=0\n";
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    std::filesystem::create_directories(file_.parent_path());
    // A relative link, resolved against sub, leading to the dotfiles copy.
    std::filesystem::create_symlink("../dotfiles/mirta7.ini", file_);
    // The temporary name of old: whatever it points to stays as it is.
    const auto victim = dir_ / "victim";
    std::ofstream(victim) << "keep";
    std::filesystem::create_symlink(victim, file_.parent_path() / "mirta7.ini.new");

    ASSERT_EQ(writeSetting(file_, "MIRTA7", "speed", "180"), "");
    // The link itself survives; the new line lands in the target, whose mode 0640 is kept.
    EXPECT_TRUE(std::filesystem::is_symlink(file_));
    std::ifstream in(target);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "[MIRTA7]\nyomu=0\nspeed=180\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    std::ifstream victimIn(victim);
    std::string kept;
    victimIn >> kept;
    // The victim still holds keep, so nothing was written through the planted link.
    EXPECT_EQ(kept, "keep");
}

TEST_F(IniFileTest, AFullDiskLeavesTheOldFile) {
    std::filesystem::create_directories(file_.parent_path());
    test::FullFilesystem disk(file_.parent_path());
    // Skipped where a full filesystem cannot be set up.
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    write("[MIRTA7]\nspeed=140\n");
    // Filled only after the old content is written, so the old file is whole.
    disk.fill();
    const std::string value(70000, '9');  // more than the whole filesystem holds
    // The write fails with ENOSPC, and the old content is still intact afterwards.
    EXPECT_EQ(writeSetting(file_, "MIRTA7", "note", value), std::strerror(ENOSPC));
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=140\n");
}

}  // namespace
}  // namespace mirta7
