/*
 * Answers lemma-and-tag questions from a compiled bilingual dictionary by running lt-proc in
 * bilingual mode as a child process. The queries are written one per line as ^lemma tags$ units
 * into a temporary file, which becomes the child's standard input. The child's standard output is
 * read whole through a pipe, and the child is waited for. Output line i is then parsed by
 * parseBilingualLine as the answer to query i. A TempFile removes the input file on every return
 * path.
 */
#include "mkdict/apertium.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace mkdict {

namespace {

// The characters with a meaning in the lt-proc stream format; isApertiumLemma turns away any lemma
// holding one of them, or a newline, since each query must stay one ^…$ line.
constexpr std::string_view streamSpecials = "^$/<>@\\[]{}*#";

// Keeps what lies outside <…> tags and drops '#' multiword marks: "take<vblex># off" gives "take
// off".
std::string lemmaOf(std::string_view analysis) {
    std::string lemma;
    bool inTag = false;
    for (const char c : analysis) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag && c != '#')
            lemma += c;
    }
    return lemma;
}

// Removes the input file when the lookup ends, whatever way it ends.
struct TempFile {
    std::string path;
    ~TempFile() {
        if (!path.empty()) std::remove(path.c_str());
    }
};

}  // namespace

bool isApertiumLemma(const std::string& lemma) {
    return !lemma.empty() && lemma.find_first_of(streamSpecials) == std::string::npos &&
           lemma.find('\n') == std::string::npos;
}

std::vector<std::string> parseBilingualLine(const std::string& line) {
    std::vector<std::string> out;
    const auto open = line.find('^');
    const auto close = line.rfind('$');
    // A line with no ^…$ unit, or a $ only before the ^, gives no translations.
    if (open == std::string::npos || close == std::string::npos || close < open) return out;
    std::stringstream fields(line.substr(open + 1, close - open - 1));
    std::string field;
    bool first = true;
    // Fields split on '/': "^arbo<n>/tree<n>$" skips the echoed "arbo<n>" and gives "tree"; fields
    // starting with '@' or '#' give nothing.
    while (std::getline(fields, field, '/')) {
        if (first) {  // the query itself
            first = false;
            continue;
        }
        if (field.empty() || field.front() == '@' || field.front() == '#') continue;
        auto lemma = lemmaOf(field);
        if (!lemma.empty()) out.push_back(std::move(lemma));
    }
    return out;
}

bool lookUpBilingual(const std::string& ltProc, const std::string& binPath,
                     const std::vector<ApertiumQuery>& queries,
                     std::vector<std::vector<std::string>>& translations, std::string& error) {
    // Translations have one slot per query even when a later step fails; no queries succeed
    // without running lt-proc.
    translations.assign(queries.size(), {});
    if (queries.empty()) return true;
    const char* tmpdir = std::getenv("TMPDIR");
    // mkstemp fills in the XXXXXX of this path in place; TMPDIR is used only when it is set and
    // not empty.
    TempFile input{std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/mirta7-mkdict-XXXXXX"};
    const int fd = mkstemp(input.path.data());
    if (fd < 0) {
        error = "cannot make a temporary file: " + std::string(std::strerror(errno));
        // No file was made, so the destructor must not remove the template path.
        input.path.clear();
        return false;
    }
    {
        std::string text;
        for (const auto& q : queries) text += "^" + q.lemma + q.tags + "$\n";
        std::size_t written = 0;
        // write may take only part of the text, so it loops; a zero or failed write gives up, and
        // TempFile still removes the file.
        while (written < text.size()) {
            const auto n = write(fd, text.data() + written, text.size() - written);
            if (n <= 0) {
                close(fd);
                error = "cannot write a temporary file";
                return false;
            }
            written += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard input comes from the query file and standard output is the pipe's
    // write end; both original pipe descriptors are then closed, leaving only descriptor 1.
    posix_spawn_file_actions_addopen(&actions, 0, input.path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<std::string> args{ltProc, "-b", binPath};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH for ltProc and returns an error number instead of setting errno,
    // hence strerror(spawned).
    const int spawned = posix_spawnp(&pid, ltProc.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or the read loop would never see end of
    // file.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        error = ltProc + " cannot be run: " + std::strerror(spawned);
        return false;
    }
    std::string output;
    char buffer[1 << 16];
    for (;;) {
        const auto n = read(pipeFds[0], buffer, sizeof buffer);
        // A read interrupted by a signal is retried; end of file or any other error ends the
        // output.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal or exiting non-zero fails the whole lookup.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = ltProc + " failed on " + binPath;
        return false;
    }
    std::istringstream lines(output);
    std::string line;
    std::size_t i = 0;
    while (std::getline(lines, line) && i < queries.size()) translations[i++] = parseBilingualLine(line);
    if (i != queries.size()) {
        error = ltProc + " gave " + std::to_string(i) + " answers to " + std::to_string(queries.size()) +
                " questions";
        return false;
    }
    return true;
}

}  // namespace mkdict
