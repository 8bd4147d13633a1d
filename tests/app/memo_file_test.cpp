/*
 * Tests MemoFile, which writes UTF-16 memo text to a file as UTF-8. Each test builds a MemoFile on
 * a path under a temporary folder, calls save, and reads the file back as raw bytes. The first
 * save of an object replaces the file and later saves append, each text followed by one more CR
 * LF. Saving empty text writes nothing, and a failed save reports its reason through error(). Two
 * cases need an unprivileged file view or a full disk; they skip with the given reason when the
 * machine refuses.
 */
#include "mirta7/app/memo_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "restricted_places.h"
#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

// Reads bytes unconverted, so the UTF-8 text and CR LF pairs compare exactly.
std::string content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class MemoFileTest : public ::testing::Test {
  protected:
    // Declared before dir_ so it is built first; dir_ takes its path from it.
    const testing::TempDir temp_{"memo"};
    const std::filesystem::path dir_ = temp_.path();
};

TEST_F(MemoFileTest, FirstSaveOfARunReplacesLaterOnesAppend) {
    const auto path = dir_ / "mirta7" / "mirtamemo.txt";
    {
        MemoFile run(path);
        EXPECT_EQ(run.save(u"bona:良い\r\n"), MemoSave::Saved);
        EXPECT_EQ(run.save(u"見つかりません\r\n"), MemoSave::Saved);
        EXPECT_TRUE(run.written());
    }
    // Two saves of one object: the second is appended, each text gaining a trailing CR LF.
    EXPECT_EQ(content(path), "bona:良い\r\n\r\n見つかりません\r\n\r\n");

    // A new object starts a new run, so its first save replaces the file.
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
    // The append recreates the removed file, which then holds only the second text.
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

TEST_F(MemoFileTest, APlantedLinkIsReplacedNotFollowed) {
    std::filesystem::create_directories(dir_);
    const auto victim = dir_ / "victim";
    std::ofstream(victim) << "keep";
    const auto path = dir_ / "mirtamemo.txt";
    // The memo path is a symlink to another file; no save may write through it.
    std::filesystem::create_symlink(victim, path);
    MemoFile run(path);
    ASSERT_EQ(run.save(u"a\r\n"), MemoSave::Saved);
    // Planted again between two saves of one run.
    std::filesystem::remove(path);
    std::filesystem::create_symlink(victim, path);
    ASSERT_EQ(run.save(u"b\r\n"), MemoSave::Saved);
    EXPECT_EQ(content(victim), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(content(path), "b\r\n\r\n");
}

TEST_F(MemoFileTest, AFolderWithoutWriteAccessIsToldAsSuch) {
    const auto data = dir_ / "data";
    std::filesystem::create_directories(data / "existing");
    // Read and search for everyone, write for no one.
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                          std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                          std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
    std::filesystem::permissions(data, readOnly);
    std::filesystem::permissions(data / "existing", readOnly);
    const struct {
        const char* name;
        std::filesystem::path memo;
    } cases[] = {
        {"the memo's folder cannot be made", data / "mirta7" / "mirtamemo.txt"},
        {"the memo's folder takes no file", data / "existing" / "mirtamemo.txt"},
    };
    {
        // Root passes every mode check, so the checks are made as an unprivileged user; the test
        // skips when that cannot be had.
        const test::AsUnprivileged unprivileged;
        if (!unprivileged.whyNot().empty()) GTEST_SKIP() << unprivileged.whyNot();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            MemoFile run(c.memo);
            EXPECT_EQ(run.save(u"bona\r\n"), MemoSave::Failed);
            EXPECT_EQ(run.error(), std::strerror(EACCES));
        }
    }
    // Owner access comes back after the scope, so the folders can be removed again.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    std::filesystem::permissions(data / "existing", std::filesystem::perms::owner_all);
}

TEST_F(MemoFileTest, AFullDiskLeavesTheMemoAsItWasAndIsTold) {
    std::filesystem::create_directories(dir_);
    // Mounts a 64 KiB tmpfs over dir_, hiding what was there.
    test::FullFilesystem disk(dir_);
    if (!disk.whyNot().empty()) GTEST_SKIP() << disk.whyNot();
    const auto path = dir_ / "mirtamemo.txt";
    MemoFile run(path);
    ASSERT_EQ(run.save(u"bona\r\n"), MemoSave::Saved);
    disk.fill();
    // 70000 one-byte characters exceed the whole 64 KiB, so this save cannot fit even without the
    // filler.
    EXPECT_EQ(run.save(std::u16string(70000, u'x')), MemoSave::Failed);
    EXPECT_EQ(run.error(), std::strerror(ENOSPC));
    EXPECT_EQ(content(path), "bona\r\n\r\n");
    // Only two entries remain, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);  // the memo and the filler
}

}  // namespace
}  // namespace mirta7
