#pragma once
// From the source dictionaries to Esperanto–Japanese entries: candidates through English, the part-of-speech
// filter, the three confirmations and the ranking of glosses.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mkdict/edict.h"
#include "mkdict/freedict.h"

namespace mkdict {

/// Everything the builder reads, already parsed.
struct SourceData {
    std::vector<EspdicEntry> espdic;                // Esperanto → English
    std::vector<EdictEntry> edict;                  // Japanese ↔ English
    std::vector<WikdictEntry> englishJapanese;      // English → Japanese
    std::vector<WikdictEntry> frenchJapanese;       // French → Japanese
    std::vector<JmdictFrenchEntry> japaneseFrench;  // Japanese → French
    /// Esperanto word → English lemmas and French lemmas from Apertium's bilingual dictionaries.
    std::unordered_map<std::string, std::vector<std::string>> apertiumEnglish;
    std::unordered_map<std::string, std::vector<std::string>> apertiumFrench;
};

/// Shown before the glosses of a word none of whose glosses is confirmed.
inline constexpr std::string_view unconfirmedMark = "《英語経由・未確認》";

/// One built entry: the Esperanto word (UTF-8, as the source writes it) and its gloss text.
struct BuiltEntry {
    std::string word;
    std::string gloss;
    bool confirmed = false;
};

struct BuildCounts {
    std::size_t words = 0;       // Esperanto words looked at
    std::size_t entries = 0;     // words with at least one gloss
    std::size_t confirmed = 0;   // … with a confirmed first gloss
    std::size_t byInverse = 0;   // first gloss confirmed by two English glosses
    std::size_t byFrench = 0;    // … by the French route
    std::size_t byBackward = 0;  // … by translating back
    std::size_t derived = 0;     // glossed from words of the same root (another ending, an affix, a compound)
};

/// Builds one entry per Esperanto word that reaches a Japanese word of a fitting part of speech.
/// Confirmed glosses (at most three) come first; a word without one gets its best two after the mark.
/// progress, when given, hears how many of how many words are done, now and then.
std::vector<BuiltEntry> buildEntries(const SourceData& data, BuildCounts& counts,
                                     const std::function<void(std::size_t, std::size_t)>& progress = {});

}  // namespace mkdict
