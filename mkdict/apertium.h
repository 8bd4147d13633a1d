#pragma once
// Apertium's compiled bilingual dictionaries, read by lttoolbox's lt-proc in bilingual mode.

#include <string>
#include <vector>

namespace mkdict {

/// One question to a bilingual dictionary: a lemma and its Apertium tags ("arbo", "<n>").
struct ApertiumQuery {
    std::string lemma;
    std::string tags;
};

/// True when the lemma can be put to lt-proc (none of its stream's special characters).
bool isApertiumLemma(const std::string& lemma);

/// Runs `lt-proc -b BIN` (as a child process with an argument vector; no shell) on the queries and gives,
/// for each query in order, the lemmas it translates to (tags and multiword marks taken off; unknown
/// words give none). False with a message when lt-proc cannot be run or fails.
bool lookUpBilingual(const std::string& ltProc, const std::string& binPath,
                     const std::vector<ApertiumQuery>& queries,
                     std::vector<std::vector<std::string>>& translations, std::string& error);

/// The translations of one output line of lt-proc -b ("^arbo<n>/tree<n>$" → {"tree"}).
std::vector<std::string> parseBilingualLine(const std::string& line);

}  // namespace mkdict
