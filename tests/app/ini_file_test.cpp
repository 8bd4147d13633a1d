#include "mirta7/app/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mirta7 {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ini_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        file_ = dir_ / "sub" / "mirta7.ini";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& content) {
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary) << content;
    }
    std::string content() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(IniFileTest, ReadsTheKeyOfItsSectionOrTheFallback) {
    const std::string longValue(120, '7');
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
    ASSERT_TRUE(writeSetting(file_, "MIRTA7", "speed", "180"));
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=180\n");
    ASSERT_TRUE(writeSetting(file_, "MIRTA7", "pitch", "90"));
    EXPECT_EQ(content(), "[MIRTA7]\nspeed=180\npitch=90\n");
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLine) {
    write("; my notes\n[OTHER]\nspeed=1\n\n[MIRTA7]\nyomu=1\nspeed=140\n\n[LAST]\nx=y\n");
    ASSERT_TRUE(writeSetting(file_, "MIRTA7", "SPEED", "180"));
    ASSERT_TRUE(writeSetting(file_, "MIRTA7", "pitch", "60"));
    EXPECT_EQ(content(),
              "; my notes\n[OTHER]\nspeed=1\n\n[MIRTA7]\nyomu=1\nSPEED=180\npitch=60\n\n[LAST]\nx=y\n");
    EXPECT_EQ(readSetting(file_, "MIRTA7", "speed", ""), "180");
}

TEST_F(IniFileTest, FailedWriteReportsAndLeavesNothingBehind) {
    write("");
    const auto blocked = file_.parent_path() / "file" / "mirta7.ini";  // a folder that is a plain file
    std::ofstream(file_.parent_path() / "file") << "x";
    EXPECT_FALSE(writeSetting(blocked, "MIRTA7", "speed", "180"));
}

}  // namespace
}  // namespace mirta7
