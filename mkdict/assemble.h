#pragma once
// Putting the dictionary together: the hand-written entries before the built ones, in Esperanto order,
// written as dictionary file lines.

#include <string>
#include <vector>

#include "mkdict/builder.h"

namespace mkdict {

/// One line of a dictionary file: the headword field (caret notation, forms joined by ";") and the gloss.
struct DictionaryLine {
    std::string headwords;
    std::string gloss;
};

/// Reads a dictionary file (CP932 or UTF-8, as mirta7 reads it; CR LF, lone CR or LF line ends) into lines,
/// dropping lines without a TAB. False with a message when the file cannot be read.
bool readDictionaryFile(const std::string& path, std::vector<DictionaryLine>& lines, std::string& error);

/// The forms of a headword field ("kiu;kiuj" → kiu, kiuj).
std::vector<std::string> headwordForms(const std::string& field);

struct AssembleCounts {
    std::size_t core = 0;        // lines of the hand-written core
    std::size_t sample = 0;      // lines of the sample dictionary kept
    std::size_t built = 0;       // built entries kept
    std::size_t overridden = 0;  // built entries a hand-written one stands for
};

/// The core's lines first in precedence, then the sample's whose forms the core has not, then the built
/// entries whose headword neither has; the result in Esperanto dictionary order.
std::vector<DictionaryLine> assemble(const std::vector<DictionaryLine>& core,
                                     const std::vector<DictionaryLine>& sample,
                                     const std::vector<BuiltEntry>& built, AssembleCounts& counts);

/// The lines as file text: headwords, TAB, gloss, CR LF each (the line end mirta7 reads).
std::string dictionaryText(const std::vector<DictionaryLine>& lines);

}  // namespace mkdict
