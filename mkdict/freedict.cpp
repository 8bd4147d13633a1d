/*
 * Turns dictd articles into entries of three sources. The first line of an article gives the
 * headword or forms, and each later line gives glosses split at commas outside brackets, and at
 * semicolons too for ESPDIC and JMdict-French. An article with fewer than two lines, an empty
 * headword or no gloss left is dropped.
 */
#include "mkdict/freedict.h"

#include <sstream>

#include "mkdict/text.h"

namespace mkdict {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The headword line: "word /pronunciation/ <pos, gender>"; the word ends where the first "/" or "<"
// group starts.
std::string headwordOf(const std::string& line, std::string* pos) {
    auto end = line.find(" /");
    const auto angle = line.find(" <");
    if (angle != std::string::npos && (end == std::string::npos || angle < end)) end = angle;
    if (pos && angle != std::string::npos) {
        const auto close = line.find('>', angle);
        const auto inner =
            line.substr(angle + 2, close == std::string::npos ? std::string::npos : close - angle - 2);
        *pos = std::string(trim(inner.substr(0, inner.find(','))));
    }
    return std::string(trim(line.substr(0, end)));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "2. 鵲, カササギ" → "鵲, カササギ"; WikDict also puts the next sense's number at the end of a line
// ("寒天 2."), which the voice would read out: "寒天".
std::string_view withoutSenseNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isDigit(line[i])) ++i;
    if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') line.remove_prefix(i + 2);
    if (line.ends_with('.')) {
        std::size_t start = line.size() - 1;
        while (start > 0 && isDigit(line[start - 1])) --start;
        if (start > 0 && start < line.size() - 1 && line[start - 1] == ' ')
            line = trim(line.substr(0, start - 1));
    }
    return line;
}

}  // namespace

// Every line after the first is split at commas and semicolons outside brackets; the pronunciation
// and part of speech on the headword line are not kept.
std::vector<EspdicEntry> parseEspdic(const std::vector<DictdArticle>& articles) {
    std::vector<EspdicEntry> entries;
    entries.reserve(articles.size());
    for (const auto& article : articles) {
        const auto lines = linesOf(article.text);
        if (lines.size() < 2) continue;
        EspdicEntry entry{headwordOf(lines[0], nullptr), {}};
        for (std::size_t i = 1; i < lines.size(); ++i) {
            for (auto& gloss : splitOutsideBrackets(lines[i], ",;"))
                entry.english.push_back(std::move(gloss));
        }
        if (!entry.word.empty() && !entry.english.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

// Only lines with Japanese text contribute, each with its sense numbers removed before splitting
// at commas; the part of speech from the headword line goes to pos.
std::vector<WikdictEntry> parseWikdict(const std::vector<DictdArticle>& articles) {
    std::vector<WikdictEntry> entries;
    entries.reserve(articles.size());
    for (const auto& article : articles) {
        const auto lines = linesOf(article.text);
        if (lines.size() < 2) continue;
        WikdictEntry entry;
        entry.headword = headwordOf(lines[0], &entry.pos);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!hasJapanese(lines[i])) continue;  // the English or French explanation of a sense
            for (auto& word : splitOutsideBrackets(withoutSenseNumber(lines[i]), ",")) {
                entry.japanese.push_back(std::move(word));
            }
        }
        if (!entry.headword.empty() && !entry.japanese.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<JmdictFrenchEntry> parseJmdictFrench(const std::vector<DictdArticle>& articles) {
    std::vector<JmdictFrenchEntry> entries;
    for (const auto& article : articles) {
        const auto lines = linesOf(article.text);
        if (lines.size() < 2) continue;
        JmdictFrenchEntry entry;
        // " [ichi1]  香ばしい /…/, 芳ばしい /…/,  [ichi1] こうばしい /…/"
        for (const auto& piece : splitOutsideBrackets(lines[0], ",")) {
            std::string_view form = piece;
            // Every leading bracketed tag is dropped, and then any pronunciation after " /",
            // leaving the written form.
            while (form.starts_with("[")) {
                const auto close = form.find(']');
                if (close == std::string_view::npos) break;
                form = trim(form.substr(close + 1));
            }
            form = trim(form.substr(0, form.find(" /")));
            if (!form.empty()) entry.forms.emplace_back(form);
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string_view line = trim(lines[i]);
            if (line.empty() || line.front() == '(') continue;  // part of speech and remarks
            if (line.front() == '{') {                          // a reference to another entry
                const auto close = line.find('}');
                // An unclosed reference empties the line, so that line adds no French.
                line = close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
            }
            for (auto& word : splitOutsideBrackets(line, ",;")) entry.french.push_back(std::move(word));
        }
        if (!entry.forms.empty() && !entry.french.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace mkdict
