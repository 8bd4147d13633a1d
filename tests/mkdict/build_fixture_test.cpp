// mirta7-mkdict run on fixture sources written in the four source formats (dictd, EDICT, Apertium, the
// dictionary file): the confirmations, the part-of-speech filter, the mark, the verb forms, the hand-written
// precedence, the order, failures that leave nothing behind, and mirta7's search on the result.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// posix_spawn passes this environment to each child, so lt-comp run through /usr/bin/env finds its
// PATH.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The fixture directory comes from the MKDICT_TEST_DATA macro, and build() also hands it to the
// builder as --data.
const fs::path data = MKDICT_TEST_DATA;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parent directories are created first, so sources can be written deep under the fake root. Binary
// mode keeps CR LF and EUC-JP bytes as given.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Writes the number in dictd base64 digits, most significant first. The do-while makes zero come
// out as "A" rather than empty. For example, 64 puts "A" for 64 % 64 = 0, then "B" for 1 in front,
// giving "BA".
std::string base64Number(std::size_t value) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    do {
        out.insert(out.begin(), digits[value % 64]);
        value /= 64;
    } while (value);
    return out;
}

// A fixture text (articles separated by blank lines, "#" lines left out) as a dictd pair.
void writeDictd(const fs::path& fixture, const fs::path& index, const fs::path& body) {
    std::istringstream in(readFile(fixture));
    // The list starts with one empty article so the first line has somewhere to go. A run of blank
    // lines opens only one new article, because an empty last article is reused.
    std::vector<std::string> articles(1);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("#")) continue;
        if (line.empty()) {
            if (!articles.back().empty()) articles.emplace_back();
            continue;
        }
        articles.back() += line + "\n";
    }
    // A trailing blank line leaves an empty article, which would otherwise get an index line of
    // its own.
    if (articles.back().empty()) articles.pop_back();
    std::string text;
    std::string indexText = "00databaseinfo\tA\tB\n";
    for (const auto& article : articles) {
        // The headword is the article's first line up to the first '/', '<' or newline, with
        // trailing spaces trimmed. For example, "agar /…/ <n>" gives "agar".
        auto headword = article.substr(0, article.find_first_of("/<\n"));
        while (!headword.empty() && headword.back() == ' ') headword.pop_back();
        // The offset is the body size before this article is appended, and both numbers are byte
        // counts into the uncompressed text. Each index line therefore points at its own article.
        indexText += headword + "\t" + base64Number(text.size()) + "\t" + base64Number(article.size()) + "\n";
        text += article;
    }
    writeFile(index, indexText);
    fs::create_directories(body.parent_path());
    // Unlike the plain-text index, the body goes through zlib as a gzip stream.
    gzFile gz = gzopen(body.c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, text.data(), static_cast<unsigned>(text.size()));
    gzclose(gz);
}

// Converts UTF-8 text to EUC-JP with iconv. The output buffer is twice the input size, and the
// outLeft bytes left unused are cut off at the end.
std::string toEucJp(const std::string& utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* o = out.data();
    std::size_t outLeft = out.size();
    iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// status holds the child's exit code, or -1 when the spawn failed or the child did not exit
// normally.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs argv[0] by its exact path, since posix_spawn does not search PATH. stdout and stderr are
// redirected into files in scratch, truncated on each run, then read back once the child has been
// waited for.
RunResult run(std::vector<std::string> args, const fs::path& scratch) {
    const auto outPath = scratch / "stdout";
    const auto errPath = scratch / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // argv points into the strings of the by-value args, which stay alive until the spawn has
    // returned. The list must end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal counts as -1, the same as a failed spawn.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

// Checks whether some PATH directory holds an executable file of that name. Empty PATH entries are
// skipped instead of being taken as the current directory.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The line of a headword in the built file, without its CR LF; "" when there is none.
std::string lineOf(const std::string& dictionary, const std::string& headword) {
    std::istringstream in(dictionary);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the CR of each CR LF line end, so it is dropped before comparing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Matching on the headword plus a tab keeps "kiu;kiuj" from matching the longer line
        // "kiu;kiuj;kiun;kiujn".
        if (line.starts_with(headword + "\t")) return line;
    }
    return {};
}

// Each test gets its own scratch directory. Inside it, a fake root laid out like the system paths
// the builder reads is filled from the fixture texts. The test is skipped when lt-comp or lt-proc
// is missing.
class BuildFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!onPath("lt-comp") || !onPath("lt-proc"))
            GTEST_SKIP() << "lttoolbox (lt-comp, lt-proc) is not installed";
        // SetUp may run again within a test, as the failure test does. Each run rewrites every
        // source under the same root, which undoes the damage of the case before.
        root_ = scratch_ / "root";
        writeDictd(data / "espdic.txt", root_ / "usr/share/dictd/freedict-epo-eng.index",
                   root_ / "usr/share/dictd/freedict-epo-eng.dict.dz");
        writeDictd(data / "eng-jpn.txt", root_ / "usr/share/dictd/freedict-eng-jpn.index",
                   root_ / "usr/share/dictd/freedict-eng-jpn.dict.dz");
        writeDictd(data / "fra-jpn.txt", root_ / "usr/share/dictd/freedict-fra-jpn.index",
                   root_ / "usr/share/dictd/freedict-fra-jpn.dict.dz");
        writeDictd(data / "jpn-fra.txt", root_ / "usr/share/dictd/freedict-jpn-fra.index",
                   root_ / "usr/share/dictd/freedict-jpn-fra.dict.dz");
        writeFile(root_ / "usr/share/edict/edict", toEucJp(readFile(data / "edict.txt")));
        // The bilingual .dix fixtures are compiled left to right by lt-comp into the binary files
        // the builder reads.
        compile(data / "eo-en.dix", root_ / "usr/share/apertium/apertium-eo-en/eo-en.autobil.bin");
        compile(data / "fr-eo.dix", root_ / "usr/share/apertium/apertium-eo-fr/fr-eo.autobil.bin");
        output_ = scratch_ / "out" / "mirta7dic.txt";
    }
    void compile(const fs::path& dix, const fs::path& bin) {
        fs::create_directories(bin.parent_path());
        // lt-comp is started through /usr/bin/env because run() does not search PATH.
        const auto r = run({"/usr/bin/env", "lt-comp", "lr", dix.string(), bin.string()}, scratch_);
        ASSERT_EQ(r.status, 0) << r.err;
    }

    // Extra options go between the fixed options and the output path, which is always the last
    // argument.
    RunResult build(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{MKDICT_PROGRAM, "--source-root", root_.string(), "--data",
                                      data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(output_.string());
        return run(args, scratch_);
    }

    // temp_ is declared before scratch_, so member order builds it first and scratch_ can be
    // initialised from its path.
    const mirta7::testing::TempDir temp_{"mkdict"};
    const fs::path scratch_ = temp_.path();
    fs::path root_;
    fs::path output_;
};

TEST_F(BuildFixture, GlossesFollowTheConfirmationsFormsAndPrecedence) {
    const auto r = build();
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dictionary = readFile(output_);
    // why is shown in the trace, so a failing headword reports which rule it was meant to follow.
    const struct {
        const char* headword;
        const char* gloss;
        const char* why;
    } cases[] = {
        {"arbo", "木",
         "translated back: 木's first meaning is tree; ツリー (only a qualified tree) is not confirmed"},
        {"iri", "行く", "translated back; 碁 (go, a noun) fails the verb ending"},
        {"studi", "学ぶ, 勉強する", "学ぶ by two English glosses; 勉強 is a verbal noun, given with する"},
        {"komenci", "始める", "komenciĝi exists, so komenci is transitive: 始まる is never confirmed for it"},
        {"komencig^i", "始まる", "-iĝi is intransitive"},
        {"trankvila", "静かな", "two English glosses; an adjectival noun, given with な"},
        {"ligna", "木製の", "an adjective in の"},
        {"hundo", "犬", "the French route alone: chien"},
        {"c^evalo", "馬", "caret headword"},
        {"s^tono", "石", "two English glosses and the French route; 岩 has only one"},
        {"pas^o", "《英語経由・未確認》 歩み", "one route, not its first meaning: marked"},
        {"s^irmado", "《英語経由・未確認》 ドッジング",
         "translated back, but a rare word only one dictionary has"},
        {"rapida", "《英語経由・未確認》 速い", "reached only through Apertium's English"},
        {"blua", "《英語経由・未確認》 青い", "WikDict alone, adjective"},
        {"trankvile", "《英語経由・未確認》 静かに", "from trankvila, as an adverb"},
        {"kaj", "そして {core}", "the core before the built entry (と)"},
        {"pomo", "【果】リンゴ {sample}", "the CP932 sample before the built entry"},
        {"kiu;kiuj;kiun;kiujn", "だれ, どれ {core}", "the core before the sample"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.headword) + ": " + c.why);
        EXPECT_EQ(lineOf(dictionary, c.headword), std::string(c.headword) + "\t" + c.gloss);
    }
    // The sample's shorter kiu headword must merge into the core's line; a separate line would
    // list the word twice.
    EXPECT_EQ(lineOf(dictionary, "kiu;kiuj"), "")
        << "the sample's kiu line stands for the same word as the core's";
    // The rejected candidate may not appear anywhere in the file, not even inside another entry's
    // gloss.
    EXPECT_EQ(dictionary.find("碁"), std::string::npos);

    // Esperanto order: ceramiko before c^evalo (ĉ after every c), CR LF line ends.
    EXPECT_LT(dictionary.find("blua\t"), dictionary.find("ceramiko\t"));
    // The hatted c sorts after every word with a plain c, so ceramiko comes before c^evalo.
    EXPECT_LT(dictionary.find("ceramiko\t"), dictionary.find("c^evalo\t"));
    EXPECT_LT(dictionary.find("c^evalo\t"), dictionary.find("hundo\t"));
    EXPECT_NE(dictionary.find("\r\n"), std::string::npos);

    const auto credits = readFile(output_.parent_path() / "mirta7dic-sources.txt");
    for (const char* credit : {"ESPDIC", "CC BY 3.0", "Electronic Dictionary Research and Development Group",
                               "WikDict", "CC BY-SA", "Apertium", "GNU General Public License"}) {
        EXPECT_NE(credits.find(credit), std::string::npos) << credit;
    }
    // The builder reports on stderr how many articles it read from each source. This checks the
    // count for the epo-eng fixture.
    EXPECT_NE(r.err.find("ESPDIC (Esperanto-English): 19 articles"), std::string::npos) << r.err;
}

TEST_F(BuildFixture, TheBuiltFileLoadsAndIsSearched) {
    ASSERT_EQ(build().status, 0);
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {{"cxevalo", "c^evalo:馬"},
                 {"kiujn", "kiu;kiuj;kiun;kiujn:だれ"},
                 {"静かな", "trankvila:静かな"},
                 {"石", "s^tono:石"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each word is searched in the built file through the search program. The typed x-notation
        // cxevalo must find the caret headword c^evalo, and a Japanese gloss must find its entry.
        const auto r = run({SEARCH_PROGRAM, "--search", c.typed, "--dictionary", output_.string()}, scratch_);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
    }
}

// A file already at the output path stays byte for byte, and the run exits 1 with a message naming
// --force. With --force, the same path receives the built dictionary.
TEST_F(BuildFixture, AnExistingFileIsKeptWithoutForce) {
    writeFile(output_, "mine\tmine\r\n");
    auto r = build();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(output_), "mine\tmine\r\n");
    r = build({"--force"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readFile(output_).find("c^evalo\t"), std::string::npos);
}

TEST_F(BuildFixture, FailuresNameTheCauseAndLeaveNoFile) {
    const struct {
        const char* name;
        std::string damage;  // a file below the root
        bool remove;
        const char* message;
    } cases[] = {
        {"missing ESPDIC", "usr/share/dictd/freedict-epo-eng.dict.dz", true, "dict-freedict-epo-eng"},
        {"missing EDICT", "usr/share/edict/edict", true, "install the Debian package edict"},
        {"missing Apertium", "usr/share/apertium/apertium-eo-fr/fr-eo.autobil.bin", true, "apertium-eo-fr"},
        {"corrupt WikDict body", "usr/share/dictd/freedict-eng-jpn.dict.dz", false, "corrupt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again so the root is whole before this case damages a single file.
        SetUp();
        const auto target = root_ / c.damage;
        if (c.remove) {
            fs::remove(target);
        } else {  // a gzip stream cut in half
            auto bytes = readFile(target);
            // Half a gzip file is a stream with no end, which must be reported as corrupt.
            bytes.resize(bytes.size() / 2);
            writeFile(target, bytes);
        }
        const auto r = build();
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(output_));
        // The output directory may exist but must be empty, so a leftover temporary file also
        // fails the case.
        ASSERT_TRUE(fs::exists(output_.parent_path()) ? fs::is_empty(output_.parent_path()) : true)
            << "a temporary file was left behind";
    }
}

}  // namespace
