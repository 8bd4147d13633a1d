#pragma once
// EDICT (JMdict in the one-line EDICT2 form, EUC-JP): Japanese words, their senses, part-of-speech tags and
// English glosses.

#include <string>
#include <vector>

namespace mkdict {

struct EdictSense {
    std::vector<std::string> tags;  // part of speech and usage tags in force for this sense ("n", "vs", "uk")
    std::vector<std::string> glosses;  // English, as written
};

struct EdictEntry {
    std::vector<std::string> kanji;  // written forms, the usual one first; empty for a kana-only word
    std::vector<std::string> kana;   // readings
    std::vector<EdictSense> senses;
    bool common = false;  // marked (P): a word in common use

    /// The form a Japanese reader expects to see: the first kanji form, or the first reading when the word
    /// has none or its first sense is usually written in kana ("uk").
    std::string written() const;
};

/// One EDICT line (already UTF-8) taken apart; false for the header line and lines that are not entries.
bool parseEdictLine(const std::string& line, EdictEntry& entry);

/// Reads a whole EDICT file, decoding EUC-JP. On failure returns false and says why in error.
bool readEdict(const std::string& path, std::vector<EdictEntry>& entries, std::string& error);

}  // namespace mkdict
