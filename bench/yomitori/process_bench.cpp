// yomitori -k against mecab -Oyomi, as whole processes on the same text (CP932 for one, UTF-8 for the
// other). Each iteration runs both, in alternating order; the counters give the medians and the median
// of the per-pair ratios. Targets where MeCab reads everything: one line at most 1.5 times mecab, 1 MB at
// most 2 times.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/utf.h"

namespace {

const std::string kYomitori = YOMITORI_PROGRAM;
const std::string kMecab = MECAB_PROGRAM;

constexpr std::array<std::u16string_view, 9> kParticles = {u"は", u"が", u"を", u"に", u"の",
                                                           u"で", u"と", u"へ", u"も"};

/// Surfaces of an IPADIC source file (EUC-JP CSV), keeping the lines whose tenth field is `form` (any
/// line when it is empty) and whose surface CP932 can hold.
std::vector<std::u16string> loadWords(const std::string& path, const std::string& form) {
    std::ifstream in(path, std::ios::binary);
    std::string eucjp((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    iconv_t cd = ::iconv_open("UTF-8", "EUC-JP");
    std::string utf8(eucjp.size() * 2, '\0');
    char* inPtr = eucjp.data();
    char* outPtr = utf8.data();
    std::size_t inLeft = eucjp.size(), outLeft = utf8.size();
    ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    utf8.resize(utf8.size() - outLeft);
    std::vector<std::u16string> words;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        const std::string line = utf8.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> fields;
        for (std::size_t from = 0, comma; from <= line.size(); from = comma + 1) {
            comma = std::min(line.find(',', from), line.size());
            fields.push_back(line.substr(from, comma - from));
        }
        if (fields.size() < 10 || (!form.empty() && fields[9] != form)) continue;
        const std::u16string word = common::fromUtf8(fields[0]);
        if (common::encodeCp932(word).find('?') == std::string::npos) words.push_back(word);
    }
    return words;
}

/// A Japanese text of at least `size` bytes in CP932, the same on every run: lines of one to three
/// sentences, each of two to four nouns with a particle and a verb, the words drawn evenly from the whole
/// dictionary (so that the same pieces seldom come back, unlike real text).
std::u16string japaneseText(std::size_t size) {
    static const std::string kSource = "/usr/share/mecab/dic/ipadic/";
    const std::vector<std::u16string> nouns = loadWords(kSource + "Noun.csv", "");
    const std::vector<std::u16string> verbs = loadWords(kSource + "Verb.csv", "基本形");
    if (nouns.empty() || verbs.empty()) return {};
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::size_t n) {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) * 2654435761u) % n;
    };
    std::u16string text;
    std::size_t bytes = 0;
    while (bytes < size) {
        std::u16string line;
        for (std::size_t sentence = 0, sentences = 1 + next(3); sentence < sentences; ++sentence) {
            for (std::size_t i = 0, count = 2 + next(3); i < count; ++i) {
                line += nouns[next(nouns.size())];
                line += kParticles[next(kParticles.size())];
            }
            line += verbs[next(verbs.size())];
            line += u"。";
        }
        line += u'\n';
        bytes += common::encodeCp932(line).size();
        text += line;
    }
    return text;
}

/// The same text in CP932 and in UTF-8, in two temporary files removed with the object.
struct Input {
    std::string cp932Path, utf8Path;
    ~Input() {
        ::unlink(cp932Path.c_str());
        ::unlink(utf8Path.c_str());
    }
};

Input writeInput(const std::string& name, const std::u16string& text) {
    const std::string base = "/tmp/yomitori-bench-" + std::to_string(::getpid()) + "-" + name;
    std::ofstream(base + ".sjis", std::ios::binary) << common::encodeCp932(text);
    std::ofstream(base + ".utf8", std::ios::binary) << common::toUtf8(text);
    return Input{base + ".sjis", base + ".utf8"};
}

/// Runs the program with its output to /dev/null; the wall-clock seconds until it has ended.
double runProcess(const std::vector<std::string>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDIN_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? seconds : -1.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void comparePaired(benchmark::State& state, const Input& input) {
    std::vector<double> yomitori, mecab, ratios;
    bool first = true;
    for (auto _ : state) {
        double y = 0, m = 0;
        if (first) {
            y = runProcess({kYomitori, "-k", input.cp932Path});
            m = runProcess({kMecab, "-Oyomi", input.utf8Path});
        } else {
            m = runProcess({kMecab, "-Oyomi", input.utf8Path});
            y = runProcess({kYomitori, "-k", input.cp932Path});
        }
        first = !first;
        if (y < 0 || m < 0) {
            state.SkipWithError("a program failed");
            break;
        }
        state.SetIterationTime(y);
        yomitori.push_back(y);
        mecab.push_back(m);
        ratios.push_back(y / m);
    }
    state.counters["yomitori_ms"] = median(yomitori) * 1000;
    state.counters["mecab_ms"] = median(mecab) * 1000;
    state.counters["ratio"] = median(ratios);
}

void BM_OneLine(benchmark::State& state) {
    static const Input input = writeInput("line", u"日本語を話す\n");
    comparePaired(state, input);
}
BENCHMARK(BM_OneLine)->UseManualTime()->Iterations(201)->Unit(benchmark::kMillisecond);

// A word MeCab's dictionary cannot read: yomitori opens KAKASI as well (no goal; what that costs).
void BM_OneLineWithKakasi(benchmark::State& state) {
    static const Input input = writeInput("kakasi", u"催淫剤を飲む\n");
    comparePaired(state, input);
}
BENCHMARK(BM_OneLineWithKakasi)->UseManualTime()->Iterations(201)->Unit(benchmark::kMillisecond);

void BM_OneMegabyte(benchmark::State& state) {
    static const std::u16string text = japaneseText(1 << 20);
    if (text.empty()) {
        state.SkipWithError("the IPADIC source files (package mecab-ipadic) are missing");
        return;
    }
    static const Input input = writeInput("1mb", text);
    comparePaired(state, input);
}
BENCHMARK(BM_OneMegabyte)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
