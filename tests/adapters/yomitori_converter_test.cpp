// The converter as a program behind two exchange files, with the process runner faked.

#include "mirta7/adapters/posix/yomitori_converter.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/home_folder.h"
#include "mirta7/adapters/posix/exchange_folder.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/transcription/japanese_transcription.h"
#include "tests/support/environment.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a missing file gives an empty string, since the stream's
// buffer yields nothing.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the bytes raw, replacing any earlier content. The temporary stream closes at the end of
// the statement, so the file is complete on return.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Sets a variable while it lives, then puts back what was there.
class ScopedVariable {
  public:
    // Keeps the old value, if there was one, before overwriting it, so the destructor can tell an
    // unset variable from an empty one.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Points at the caller's name, which must outlive this object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

// Each test gets a fresh root named after the process id. folder_ is only a path there; the
// converter creates it when it needs it.
class YomitoriConverterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("yomitori-converter-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        folder_ = root_ / "exchange";
    }
    void TearDown() override { fs::remove_all(root_); }

    YomitoriConverter makeConverter(const fs::path& folder) {
        // Every converter runs its program through the recording runner and logs each failure
        // reason into logged_, so tests can count complaints.
        return YomitoriConverter(runner_, "/opt/mirta7/yomitori", folder.string(),
                                 [this](const std::string& reason) { logged_.push_back(reason); });
    }
    /// The fake program writes these bytes as its standard output.
    void answerWith(std::string bytes) {
        // The lambda holds its own copy of bytes, so it stays valid after answerWith returns. It
        // runs during each recorded run, standing in for the program writing its output.
        runner_.duringRun = [bytes](const ProcessCommand& command) { writeBytes(command.stdoutPath, bytes); };
    }

    fs::path root_;
    fs::path folder_;
    RecordingProcessRunner runner_;
    std::vector<std::string> logged_;
};

TEST_F(YomitoriConverterTest, PassesTheTextAsOneCp932LineAndReadsTheOutputLines) {
    // The program answers in CP932 with CRLF line ends, which the converter must decode and strip.
    answerWith(common::encodeCp932(u"ネコ\r\nイヌ\r\n"));
    auto converter = makeConverter(folder_);

    EXPECT_EQ(converter.convert(u"猫\u00e9"), (std::vector<std::u16string>{u"ネコ", u"イヌ"}));

    ASSERT_EQ(runner_.records.size(), 1u);
    const ProcessCommand& command = runner_.records[0].command;
    EXPECT_EQ(command.program, "/opt/mirta7/yomitori");
    // The only arguments are -k and the input file; the output goes to a separate file in the same
    // folder.
    EXPECT_EQ(command.args, (std::vector<std::string>{"-k", (folder_ / "yomitori.tmp").string()}));
    EXPECT_EQ(command.stdoutPath, (folder_ / "yomitori-out.tmp").string());
    EXPECT_FALSE(command.isSpeech);
    // A character CP932 cannot hold goes over as "?".
    EXPECT_EQ(readBytes(folder_ / "yomitori.tmp"), "\x94\x4c?\r\n");
    // The converter created the folder open to its owner only.
    EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(logged_.empty());
}

TEST(SplitOutputLines, KeepsEveryLineWithoutItsLineEnd) {
    const struct {
        std::string bytes;
        std::vector<std::u16string> lines;
    } cases[] = {
        {"", {}},
        {"\r\n", {u""}},
        {"ABC", {u"ABC"}},
        {"A\nB\r\n", {u"A", u"B"}},
        {"\x83\x6c\x83\x52\r\n\r\nX", {u"ネコ", u"", u"X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(splitOutputLines(c.bytes), c.lines);
    }
}

TEST_F(YomitoriConverterTest, AConverterThatWritesNothingGivesNoLinesAndNoComplaint) {
    answerWith("");
    auto converter = makeConverter(folder_);
    EXPECT_TRUE(converter.convert(u"猫").empty());
    EXPECT_TRUE(logged_.empty());
}

// A failed start must not let the previous run's output file pass as this run's: the file is
// removed and the reason is logged once.
TEST_F(YomitoriConverterTest, AFailedStartNeverHandsBackAnEarlierOutput) {
    answerWith(common::encodeCp932(u"ネコ\r\n"));
    auto converter = makeConverter(folder_);
    ASSERT_EQ(converter.convert(u"猫"), std::vector<std::u16string>{u"ネコ"});

    runner_.failWith = "No such file or directory";
    EXPECT_TRUE(converter.convert(u"犬").empty());
    EXPECT_FALSE(fs::exists(folder_ / "yomitori-out.tmp"));
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("No such file or directory"), std::string::npos);
}

TEST_F(YomitoriConverterTest, AProgramThatLeavesNoOutputFileGivesNoLines) {
    answerWith(common::encodeCp932(u"ネコ\r\n"));
    auto converter = makeConverter(folder_);
    ASSERT_EQ(converter.convert(u"猫").size(), 1u);

    runner_.duringRun = nullptr;  // started, but its output never reached the file
    EXPECT_TRUE(converter.convert(u"犬").empty());
    ASSERT_EQ(logged_.size(), 1u);
    // The complaint names the output file that is missing.
    EXPECT_NE(logged_[0].find("yomitori-out.tmp"), std::string::npos);
}

TEST_F(YomitoriConverterTest, AFailedOrStoppedRunIsNoConversion) {
    // A converter that could not convert (no MeCab dictionary, say) may still leave output behind.
    answerWith(common::encodeCp932(u"猫\r\n"));
    auto converter = makeConverter(folder_);
    const struct {
        int exitCode;
        const char* logged;
    } cases[] = {{1, "ended with code 1"}, {-1, "was stopped"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        logged_.clear();
        // Exit code 1 is a failure and -1 a stop; both discard the written output and log which of
        // the two happened.
        runner_.exitCode = c.exitCode;
        EXPECT_TRUE(converter.convert(u"猫").empty());
        ASSERT_EQ(logged_.size(), 1u);
        EXPECT_NE(logged_[0].find(c.logged), std::string::npos) << logged_[0];
    }
}

TEST_F(YomitoriConverterTest, AConversionStartedInsideAnotherOnesWaitUsesFilesOfItsOwn) {
    auto converter = makeConverter(folder_);
    std::vector<std::u16string> inner;
    runner_.duringRun = [&](const ProcessCommand& command) {
        // The user starts another reading while the first conversion runs; the program reads its input
        // only afterwards and echoes it.
        if (inner.empty() && runner_.records.size() == 1) inner = converter.convert(u"イヌ");
        // The fake program echoes the input file, args[1], into its output file. Each call gets
        // back its own text only if the inner call did not overwrite the outer call's files.
        writeBytes(command.stdoutPath, readBytes(command.args[1]));
    };
    EXPECT_EQ(converter.convert(u"ネコ"), std::vector<std::u16string>{u"ネコ"});
    EXPECT_EQ(inner, std::vector<std::u16string>{u"イヌ"});
    ASSERT_EQ(runner_.records.size(), 2u);
    // The nested call uses a "-2" name, so the outer call's files stay intact.
    EXPECT_EQ(runner_.records[1].command.stdoutPath, (folder_ / "yomitori-2-out.tmp").string());
    // Back at the outer level, the usual names again.
    EXPECT_EQ(converter.convert(u"トリ"), std::vector<std::u16string>{u"トリ"});
    EXPECT_EQ(runner_.records[2].command.stdoutPath, (folder_ / "yomitori-out.tmp").string());
}

TEST_F(YomitoriConverterTest, AnUnusableFolderGivesNoLinesAndIsLoggedOnce) {
    writeBytes(root_ / "file", "x");
    // TMPDIR names a plain file, so no fresh folder can be made as a fallback. The two folders
    // tried are one below a file and one whose input path is already taken by a folder.
    const ScopedVariable noFreshFolder("TMPDIR", (root_ / "file").string());
    const fs::path inputIsAFolder = root_ / "taken";
    fs::create_directories(inputIsAFolder / "yomitori.tmp");
    for (const fs::path& folder : {root_ / "file" / "exchange", inputIsAFolder}) {
        SCOPED_TRACE(folder.string());
        logged_.clear();
        answerWith(common::encodeCp932(u"ネコ\r\n"));
        auto converter = makeConverter(folder);
        EXPECT_TRUE(converter.convert(u"猫").empty());
        // The second convert must not log again. runner_.records stays empty across both cases
        // because no program is ever started.
        EXPECT_TRUE(converter.convert(u"猫").empty());
        EXPECT_EQ(logged_.size(), 1u);
        EXPECT_TRUE(runner_.records.empty());
    }
}

TEST_F(YomitoriConverterTest, TranscriptionEndsEmptyWhenTheConversionFails) {
    writeBytes(root_ / "file", "x");
    const ScopedVariable noFreshFolder("TMPDIR", (root_ / "file").string());
    auto unwritable = makeConverter(root_ / "file" / "exchange");
    // transcribeJapanese must give an empty result rather than a partial one, both for an unusable
    // folder and for a program that will not start. Each converter logs once.
    EXPECT_EQ(transcribeJapanese(u"私は学生です", unwritable), u"");

    runner_.failWith = "Exec format error";
    auto unstartable = makeConverter(folder_);
    EXPECT_EQ(transcribeJapanese(u"私は学生です", unstartable), u"");
    EXPECT_EQ(logged_.size(), 2u);
}

TEST_F(YomitoriConverterTest, ThingsPlantedAtTheExchangeFilesAreReplacedNeverFollowed) {
    fs::create_directories(folder_);
    const fs::path victim = root_ / "victim";
    writeBytes(victim, "keep me");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    } const cases[] = {
        {"a link to another file", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
        // Opening a pipe for writing would wait for a reader for ever.
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both exchange files are planted, the input and the output.
        for (const char* name : {"yomitori.tmp", "yomitori-out.tmp"}) {
            fs::remove(folder_ / name);
            c.plant(folder_ / name);
        }
        answerWith(common::encodeCp932(u"ネコ\r\n"));
        auto converter = makeConverter(folder_);
        EXPECT_EQ(converter.convert(u"猫"), std::vector<std::u16string>{u"ネコ"});
        // symlink_status looks at the entry itself, so this shows the link was replaced by a
        // regular file rather than written through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder_ / "yomitori.tmp")));
        EXPECT_EQ(readBytes(folder_ / "yomitori.tmp"), "\x94\x4c\r\n");
        EXPECT_EQ(readBytes(victim), "keep me");
    }
}

TEST_F(YomitoriConverterTest, AFolderThatIsNotPrivatelyOursGivesWayToAFreshOne) {
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(elsewhere);
    // TMPDIR points at root_/tmp, where the replacement folder must appear.
    const ScopedVariable temporary("TMPDIR", (root_ / "tmp").string());
    fs::create_directories(root_ / "tmp");
    struct Case {
        const char* name;
        std::function<bool()> plant;  ///< false: this machine cannot make the case
    } const cases[] = {
        {"a link to another folder",
         [&] {
             fs::create_directory_symlink(elsewhere, folder_);
             return true;
         }},
        {"a plain file",
         [&] {
             writeBytes(folder_, "x");
             return true;
         }},
        {"a named pipe", [&] { return ::mkfifo(folder_.c_str(), 0600) == 0; }},
        {"another user's folder",
         [&] {
             fs::create_directories(folder_);
             ::chmod(folder_.c_str(), 0777);
             // Only root can give a folder away; 65534 is the unprivileged "nobody".
             return ::geteuid() == 0 && ::chown(folder_.c_str(), 65534, 65534) == 0;
         }},
    };
    // Remembers a case this machine cannot set up, so the other cases still run and the test then
    // reports a skip.
    const char* skipped = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no folder_ and an empty tmp.
        fs::remove_all(folder_);
        fs::remove_all(root_ / "tmp");
        fs::create_directories(root_ / "tmp");
        if (!c.plant()) {
            skipped = c.name;
            continue;
        }
        runner_.records.clear();
        answerWith(common::encodeCp932(u"ネコ\r\n"));
        auto converter = makeConverter(folder_);
        EXPECT_EQ(converter.convert(u"猫"), std::vector<std::u16string>{u"ネコ"});
        ASSERT_EQ(runner_.records.size(), 1u);
        // The folder actually used comes from the output path. It must sit directly in TMPDIR and
        // be private.
        const fs::path used = fs::path(runner_.records[0].command.stdoutPath).parent_path();
        EXPECT_EQ(used.parent_path(), root_ / "tmp");
        EXPECT_EQ(fs::status(used).permissions() & fs::perms::all, fs::perms::owner_all);
        // Nothing was written through the link into elsewhere.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        EXPECT_TRUE(logged_.empty());
    }
    if (skipped) GTEST_SKIP() << "not tried: " << skipped << " (giving a folder away needs root)";
}

class ExchangeFolderTest : public ::testing::Test {
  protected:
    // The cases pass nullptr for a variable that is to be unset; SavedEnvironment puts back all
    // three variables after each test.
    static void set(const char* name, const char* value) { testing::SavedEnvironment::set(name, value); }

    const testing::SavedEnvironment saved_{"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
};

TEST_F(ExchangeFolderTest, PrefersTheRuntimeDirectoryThenTheCache) {
    const struct {
        const char* runtime;
        const char* cache;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/run/user/1000", "/home/u/.cache", "/home/u", "/run/user/1000/mirta7"},
        {nullptr, "/home/u/cache", "/home/u", "/home/u/cache/mirta7"},
        {"relative", nullptr, "/home/u", "/home/u/.cache/mirta7"},
        {"", "", "/home/u", "/home/u/.cache/mirta7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        set("XDG_RUNTIME_DIR", c.runtime);
        set("XDG_CACHE_HOME", c.cache);
        set("HOME", c.home);
        EXPECT_EQ(exchangeFolder(), c.expected);
    }
}

TEST_F(ExchangeFolderTest, WithoutHomeTheCacheIsInTheHomeOfThePasswordDatabase) {
    set("XDG_RUNTIME_DIR", nullptr);
    set("XDG_CACHE_HOME", nullptr);
    set("HOME", nullptr);
    const passwd* entry = ::getpwuid(::getuid());
    // The password entry's home is relied on only when it is absolute; otherwise there is nothing
    // to compare with.
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/')
        GTEST_SKIP() << "this user has no home in the password database";
    EXPECT_EQ(common::homeFolder(), entry->pw_dir);
    EXPECT_EQ(exchangeFolder(), std::string(entry->pw_dir) + "/.cache/mirta7");
}

TEST_F(ExchangeFolderTest, CreatesMissingFoldersPrivately) {
    const fs::path root = fs::path(::testing::TempDir()) / ("exchange-folder-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path folder = root / "cache" / "mirta7";
    // ensureFolder returns an empty string on success and an error text otherwise.
    EXPECT_EQ(ensureFolder(folder.string()), "");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(ensureFolder(folder.string()), "");  // already there
    EXPECT_NE(ensureFolder(""), "");
    writeBytes(root / "plain", "x");
    // A plain file at the path is an error.
    EXPECT_NE(ensureFolder((root / "plain").string()), "");
    // A folder of ours open to others is narrowed; through a link, nothing is touched.
    fs::permissions(folder, fs::perms::all);
    fs::create_directory_symlink(folder, root / "link");
    // A path through a link is refused, and its target keeps the open permissions set above.
    EXPECT_NE(ensureFolder((root / "link").string() + "/"), "");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::all);
    // Called on the folder itself, the open permissions are narrowed back to owner only.
    EXPECT_EQ(ensureFolder(folder.string()), "");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::remove_all(root);
}

}  // namespace
}  // namespace mirta7
