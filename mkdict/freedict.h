#pragma once
// The articles of the three kinds of FreeDict dictionaries the builder reads, taken apart.

#include <string>
#include <vector>

#include "mkdict/dictd.h"

namespace mkdict {

/// ESPDIC (Esperanto → English): the headword and its English glosses in order, as written.
struct EspdicEntry {
    std::string word;
    std::vector<std::string> english;
};
std::vector<EspdicEntry> parseEspdic(const std::vector<DictdArticle>& articles);

/// WikDict (English or French → Japanese): the headword, its part of speech as WikDict names it ("n",
/// "v", "adj", "adv", …; empty when none), and the Japanese translations of all its senses in order.
struct WikdictEntry {
    std::string headword;
    std::string pos;
    std::vector<std::string> japanese;
};
std::vector<WikdictEntry> parseWikdict(const std::vector<DictdArticle>& articles);

/// JMdict in French (Japanese → French): the written forms (kanji first, then kana) and French glosses.
struct JmdictFrenchEntry {
    std::vector<std::string> forms;
    std::vector<std::string> french;
};
std::vector<JmdictFrenchEntry> parseJmdictFrench(const std::vector<DictdArticle>& articles);

}  // namespace mkdict
