// Runs the built program on the fixtures of data/ and compares standard output bytes, standard error text
// and exit code.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace yomitori {
namespace {

using mirta7::testing::TempDir;

// Both come from macros set at build time; every test here runs the built program itself.
const std::string kProgram = YOMITORI_PROGRAM;
const std::string kData = YOMITORI_TEST_DATA;

// An empty name reads nothing and gives an empty string.
std::string fixture(const std::string& name) {
    return name.empty() ? std::string() : TempDir::read(kData + "/" + name);
}

// kNone gives /dev/null as standard input, kConsole a new pseudo-terminal, and kFile the named
// file.
enum class Input { kNone, kConsole, kFile };

struct Result {
    std::string out, err;
    // Stays -1 when the child did not exit normally, for example when a signal ended it.
    int exitCode = -1;
};

/// Runs the program in the data folder with the arguments; its standard input is /dev/null, a terminal or
/// the given file; `environment` entries ("NAME=value") are added; its standard output goes to
/// `outputPath` when one is given; `inChild` runs in the child just before the program (false: exit 125).
Result run(const std::vector<std::string>& arguments, Input input = Input::kNone,
           const std::string& inputFile = {}, const std::vector<std::string>& environment = {},
           const std::string& outputPath = {}, const std::function<bool()>& inChild = {}) {
    const TempDir captured;
    const std::string outName = captured.file("out");
    const std::string errName = captured.file("err");
    // O_EXCL refuses a file that already exists; O_CLOEXEC keeps these descriptors out of the
    // program, which gets only the dup2 copies on 1 and 2, since dup2 clears that flag.
    const int outFd = ::open(outName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int errFd = ::open(errName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int console = -1;
    std::string consoleName;
    if (input == Input::kConsole) {
        // grantpt and unlockpt must come before ptsname names the slave side, which the child
        // opens so the program sees a terminal.
        console = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(console);
        ::unlockpt(console);
        consoleName = ::ptsname(console);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string in = input == Input::kConsole ? consoleName
                               : input == Input::kFile  ? inputFile
                                                        : std::string("/dev/null");
        // O_NOCTTY stops the terminal from becoming the child's controlling terminal.
        const int inFd = ::open(in.c_str(), O_RDONLY | O_NOCTTY);
        ::dup2(inFd, STDIN_FILENO);
        ::dup2(outputPath.empty() ? outFd : ::open(outputPath.c_str(), O_WRONLY), STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        // Codes 126, 125 and 127 mark a failed chdir, a refusing inChild and a failed execv; _exit
        // skips the exit handlers and stdio flushing of the forked copy.
        if (::chdir(kData.c_str()) != 0) ::_exit(126);
        if (inChild && !inChild()) ::_exit(125);
        // putenv keeps the pointer itself; the strings stay valid in the child until execv copies
        // the environment.
        for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
        // The program path is argv[0], and the list ends in a null pointer, as execv needs.
        std::vector<char*> argv = {const_cast<char*>(kProgram.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(kProgram.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The terminal master is closed only after the child has ended.
    if (console >= 0) ::close(console);
    ::close(outFd);
    ::close(errFd);
    // The files are read only after the child has ended and the descriptors are closed, so they
    // hold all it wrote.
    return Result{TempDir::read(outName), TempDir::read(errName),
                  WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

const std::string kUsage =
    "Yomitori ver 1.0 -- 漢字 -> かな --\n"
    "Usage: yomitori [-options] (infile) (infile2)...\n"
    "Options:\n"
    "\t-g -G: ひらがな\n"
    "\t-k -K: カタカナ\n"
    "\t-z -Z: 全角\n"
    "\t-h -H: 半角\n"
    "\t-u -U: 英小文字を大文字へ\n"
    "\t-l -L: 英大文字を小文字へ\n"
    "\t-a -A: 1行まとめて変換\n";
// Written to standard error when no file is named and standard input is not a terminal; with a
// terminal the usage comes instead.
const std::string kStdin = "** 標準入力になります。 **\n";
// A missing, directory or unreadable file gets this line; the other files are still converted and
// the exit code stays 0.
std::string notFound(const std::string& name) { return "ファイル(" + name + ")が見つかりません。\n"; }

struct ProgramCase {
    const char* name;
    std::vector<std::string> arguments;
    Input input;
    std::string inputFixture;
    std::vector<std::string> expectedOut;  // fixtures whose bytes follow each other on standard output
    std::string expectedErr;
    int exitCode;
};

// A clashing pair or an unknown option stops the run before any file is read, so standard output
// stays empty and the exit code is 1.
const ProgramCase kCases[] = {
    {"a file: kanji read, CR LF and LF lines end in CR LF, the last line keeps its missing line feed",
     {"sample.txt"},
     Input::kNone,
     "",
     {"sample.out"},
     "",
     0},
    {"-k", {"-k", "sample.txt"}, Input::kNone, "", {"sample-k.out"}, "", 0},
    {"-K and -k with more letters are -k",
     {"-Kx", "sample.txt", "-kana"},
     Input::kNone,
     "",
     {"sample-k.out"},
     "",
     0},
    {"/k is -k and is never opened", {"/k", "sample.txt"}, Input::kNone, "", {"sample-k.out"}, "", 0},
    {"an absolute file name is a file",
     {"-k", kData + "/sample.txt"},
     Input::kNone,
     "",
     {"sample-k.out"},
     "",
     0},
    {"-a reads each line whole", {"-a", "sample.txt"}, Input::kNone, "", {"sample.out"}, "", 0},
    {"what MeCab cannot read, KAKASI reads; a repetition mark repeats",
     {"-k", "unread.txt"},
     Input::kNone,
     "",
     {"unread-k.out"},
     "",
     0},
    {"-h: half-width katakana", {"-h", "sample.txt"}, Input::kNone, "", {"sample-h.out"}, "", 0},
    {"-h: hiragana and katakana both to half width",
     {"-h", "plain.txt"},
     Input::kNone,
     "",
     {"plain-h.out"},
     "",
     0},
    {"-z", {"-z", "plain.txt"}, Input::kNone, "", {"plain-z.out"}, "", 0},
    {"-u", {"-U", "plain.txt"}, Input::kNone, "", {"plain-u.out"}, "", 0},
    {"no kanji, no mapping: unchanged", {"plain.txt"}, Input::kNone, "", {"plain.out"}, "", 0},
    {"hiragana with katakana: usage, no file read",
     {"-g", "-k", "sample.txt", "plain.txt"},
     Input::kNone,
     "",
     {},
     kUsage,
     1},
    {"-g with -h: usage", {"-g", "-h", "sample.txt"}, Input::kNone, "", {}, kUsage, 1},
    {"both widths: usage", {"-z", "-h", "sample.txt"}, Input::kNone, "", {}, kUsage, 1},
    {"both cases: usage", {"-l", "-u", "sample.txt"}, Input::kNone, "", {}, kUsage, 1},
    {"both cases with standard input: usage, nothing read",
     {"-L", "-U"},
     Input::kFile,
     "sample.txt",
     {},
     kUsage,
     1},
    {"an empty file gives nothing", {"empty.txt"}, Input::kNone, "", {}, "", 0},
    {"0x1A ends the input", {"eof.txt"}, Input::kNone, "", {"eof.out"}, "", 0},
    {"invalid bytes, a zero byte and a lead byte at the end pass",
     {"bad.txt"},
     Input::kNone,
     "",
     {"bad.out"},
     "",
     0},
    {"mapping turns invalid bytes into ?", {"-k", "bad.txt"}, Input::kNone, "", {"bad-k.out"}, "", 0},
    {"the middle of three files is missing",
     {"sample.txt", "missing.txt", "plain.txt"},
     Input::kNone,
     "",
     {"sample.out", "plain.out"},
     notFound("missing.txt"),
     0},
    {"the same file twice is converted twice",
     {"plain.txt", "plain.txt"},
     Input::kNone,
     "",
     {"plain.out", "plain.out"},
     "",
     0},
    {"a directory cannot be opened as a file",
     {".", "plain.txt"},
     Input::kNone,
     "",
     {"plain.out"},
     notFound("."),
     0},
    {"unknown options: usage once each, no file opened",
     {"-k", "-q", "missing.txt", "-", "/x"},
     Input::kNone,
     "",
     {},
     kUsage + kUsage + kUsage,
     1},
    {"standard input from a file", {}, Input::kFile, "sample.txt", {"sample.out"}, kStdin, 0},
    {"-k with standard input from a file", {"-k"}, Input::kFile, "sample.txt", {"sample-k.out"}, kStdin, 0},
    {"standard input from the console: usage", {}, Input::kConsole, "", {}, kUsage, 1},
    {"-k with standard input from the console: usage", {"-k"}, Input::kConsole, "", {}, kUsage, 1},
    {"a file named while standard input is the console",
     {"plain.txt"},
     Input::kConsole,
     "",
     {"plain.out"},
     "",
     0},
};

TEST(Program, Fixtures) {
    for (const ProgramCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // An input fixture gets kData as prefix, while file arguments stay relative and resolve
        // because the child changes into kData.
        const Result result =
            run(c.arguments, c.input, c.inputFixture.empty() ? "" : kData + "/" + c.inputFixture);
        std::string expected;
        // Files named in a row give their outputs one after another, for example sample.out then
        // plain.out when the middle file is missing.
        for (const std::string& name : c.expectedOut) expected += fixture(name);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, c.expectedErr);
        EXPECT_EQ(result.exitCode, c.exitCode);
    }
}

TEST(Program, DefaultDictionaryThatCannotServe) {
    // The user's configuration names a dictionary yomitori cannot read; an installed UTF-8 one of the
    // IPADIC family serves instead.
    bool installed = false;
    // Any one of the two folders with a sys.dic is enough to run the cases.
    for (const char* dir : {"/var/lib/mecab/dic/ipadic-utf8", "/var/lib/mecab/dic/naist-jdic"}) {
        installed = installed || std::filesystem::exists(std::string(dir) + "/sys.dic");
    }
    if (!installed) GTEST_SKIP() << "no UTF-8 dictionary of the IPADIC family is installed";
    const TempDir dir;
    ASSERT_TRUE(dir.ok());
    const struct {
        const char* name;
        std::string rcFile;
    } cases[] = {
        {"a folder that does not exist", dir.write("missing.rc", "dicdir = /nonexistent/mecab/dic\n")},
        {"an EUC-JP dictionary", dir.write("eucjp.rc", "dicdir = /var/lib/mecab/dic/ipadic\n")},
        {"a UTF-8 dictionary of another layout",
         dir.write("juman.rc", "dicdir = /var/lib/mecab/dic/juman-utf8\n")},
        {"a configuration file that does not exist", dir.file("none.rc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // MECABRC in the child names each unusable configuration; the output must still match the
        // plain -k run, with nothing on standard error.
        const Result result = run({"-k", "sample.txt"}, Input::kNone, "", {"MECABRC=" + c.rcFile});
        EXPECT_EQ(result.out, fixture("sample-k.out"));
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
    }
}

TEST(Program, NoUsableDictionaryAnywhere) {
    // Every place of MeCab dictionaries hidden under an empty folder, in a mount namespace of the child.
    const auto hideDictionaries = [] {
        // Making every mount under / private keeps the tmpfs mounts below inside the child's
        // namespace; failing here, the child exits 125.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        for (const char* dir : {"/var/lib/mecab/dic", "/usr/lib/x86_64-linux-gnu/mecab/dic",
                                "/usr/lib/mecab/dic", "/usr/lib64/mecab/dic", "/usr/local/lib/mecab/dic"}) {
            // Only folders that exist are covered, each by an empty tmpfs.
            if (std::filesystem::exists(dir) && ::mount("none", dir, "tmpfs", 0, nullptr) != 0) return false;
        }
        return true;
    };
    const Result result = run({"-k", "sample.txt"}, Input::kNone, "", {}, {}, hideDictionaries);
    // 125 comes from run when inChild returns false.
    if (result.exitCode == 125) GTEST_SKIP() << "no mount namespace can be made here (it needs root)";
    EXPECT_EQ(result.out, "");
    // The message, then MeCab's own words on the line after it.
    const std::string message = "変換にはMeCab (日本語辞書) が必要となります。\n";
    EXPECT_EQ(result.err.substr(0, message.size()), message);
    // Beyond the message there must be more than a lone line feed, and the whole text ends in one.
    EXPECT_GT(result.err.size(), message.size() + 1);
    EXPECT_EQ(result.err.back(), '\n');
    EXPECT_EQ(result.exitCode, 1);
}

TEST(Program, WithoutKakasiDictionaryMecabReadingStays) {
    // KAKASI would end the process on a dictionary it cannot open: the runs stay as MeCab left them.
    const Result result =
        run({"-k", "unread.txt"}, Input::kNone, "", {"KANWADICTPATH=/nonexistent/kanwadict"});
    // The unread.txt runs that only KAKASI could read stay as MeCab left them.
    EXPECT_EQ(result.out, fixture("unread-mecab-k.out"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(Program, OutputThatCannotBeWrittenIsNoSuccess) {
    // Each write to /dev/full fails, so the conversion itself runs but cannot reach standard
    // output.
    const Result result = run({"sample.txt"}, Input::kNone, "", {}, "/dev/full");
    EXPECT_EQ(result.err, "標準出力に書き込めませんでした。\n");
    EXPECT_EQ(result.exitCode, 1);
}

TEST(Program, UnreadableFile) {
    // Root reads a file with no permissions, so the case cannot happen there.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const TempDir dir;
    const std::string name = dir.write("unreadable.txt", "");
    ::chmod(name.c_str(), 0);
    // The message names the file exactly as it was given, here an absolute path, and plain.txt is
    // still converted.
    const Result result = run({name, "plain.txt"});
    EXPECT_EQ(result.out, fixture("plain.out"));
    EXPECT_EQ(result.err, notFound(name));
    EXPECT_EQ(result.exitCode, 0);
}

TEST(Program, LongLinesAreReadWhole) {
    // "漢字東京" and "かな漢字 " in CP932, and their readings
    const std::string kanji = "\x8a\xbf\x8e\x9a\x93\x8c\x8b\x9e";
    const std::string kanjiReading = "\x82\xa9\x82\xf1\x82\xb6\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";
    const std::string unit = std::string(40, 'x') + "\x82\xa9\x82\xc8\x8a\xbf\x8e\x9a ";
    const std::string unitReading = std::string(40, 'x') + "\x82\xa9\x82\xc8\x82\xa9\x82\xf1\x82\xb6 ";
    std::string megabyte, megabyteReading;
    // Each unit is 49 bytes (40 x's, two kana, two kanji, a space); the loop stops at 21400 units,
    // 1048600 bytes, the first size at or over 1 << 20.
    while (megabyte.size() < (1 << 20)) {
        megabyte += unit;
        megabyteReading += unitReading;
    }
    // With 4094 single bytes before it, the kanji run starts at byte 4094, so its first character
    // spans bytes 4094 and 4095; in the second case the kana spans them instead.
    const struct {
        const char* name;
        std::string line, reading;
    } cases[] = {
        {"a kanji run across the old 4095-byte cut", std::string(4094, 'a') + kanji,
         std::string(4094, 'a') + kanjiReading},
        {"a two-byte character across the old cut", std::string(4094, 'a') + "\x82\xa9" + kanji,
         std::string(4094, 'a') + "\x82\xa9" + kanjiReading},
        {"one megabyte", megabyte, megabyteReading},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes long.txt anew: the long line ends in CR LF, and a last line without a
        // line feed follows it.
        const Result result = run({dir.write("long.txt", c.line + "\r\n" + kanji)});
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
        // EXPECT_TRUE with == prints only the output's size on failure instead of up to a megabyte
        // of bytes.
        EXPECT_TRUE(result.out == c.reading + "\r\n" + kanjiReading)
            << "output of " << result.out.size() << " bytes";
    }
}

}  // namespace
}  // namespace yomitori
