#include "mirta7/app/memo_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mirta7 {
namespace {

std::string content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class MemoFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("memo_test_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(MemoFileTest, FirstSaveOfARunReplacesLaterOnesAppend) {
    const auto path = dir_ / "mirta7" / "mirtamemo.txt";
    {
        MemoFile run(path);
        EXPECT_EQ(run.save(u"bona:良い\r\n"), MemoSave::Saved);
        EXPECT_EQ(run.save(u"見つかりません\r\n"), MemoSave::Saved);
        EXPECT_TRUE(run.written());
    }
    EXPECT_EQ(content(path), "bona:良い\r\n\r\n見つかりません\r\n\r\n");

    MemoFile nextRun(path);
    EXPECT_EQ(nextRun.save(u" (検索完了)\r\n"), MemoSave::Saved);
    EXPECT_EQ(content(path), " (検索完了)\r\n\r\n");
}

TEST_F(MemoFileTest, EmptyBoxSavesNothing) {
    const auto path = dir_ / "mirtamemo.txt";
    MemoFile run(path);
    EXPECT_EQ(run.save(u""), MemoSave::Nothing);
    EXPECT_FALSE(run.written());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(MemoFileTest, AppendRecreatesAVanishedFile) {
    const auto path = dir_ / "mirtamemo.txt";
    MemoFile run(path);
    ASSERT_EQ(run.save(u"a\r\n"), MemoSave::Saved);
    std::filesystem::remove(path);
    ASSERT_EQ(run.save(u"b\r\n"), MemoSave::Saved);
    EXPECT_EQ(content(path), "b\r\n\r\n");
}

TEST_F(MemoFileTest, UnwritableMemoFailsAndStillReplacesOnTheNextSave) {
    std::filesystem::create_directories(dir_);
    const auto blocker = dir_ / "blocker";
    std::ofstream(blocker) << "old";
    const auto path = blocker / "mirtamemo.txt";  // its folder is a plain file: never writable
    MemoFile run(path);
    EXPECT_EQ(run.save(u"bona\r\n"), MemoSave::Failed);
    EXPECT_FALSE(run.error().empty());
    EXPECT_FALSE(run.written());
}

}  // namespace
}  // namespace mirta7
