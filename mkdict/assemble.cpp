/*
 * Builds a dictionary file from three sources with a fixed precedence. readDictionaryFile loads
 * hand-written files into headword/gloss lines. assemble merges the core, the sample and the built
 * entries, and a shared set of taken forms decides which lines are dropped. The merged lines are
 * then sorted in Esperanto order, and dictionaryText turns them into CR LF file text.
 */
#include "mkdict/assemble.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "common/cp932.h"
#include "common/utf.h"
#include "mkdict/esperanto.h"
#include "mkdict/text.h"

namespace mkdict {

bool readDictionaryFile(const std::string& path, std::vector<DictionaryLine>& lines, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A UTF-8 byte order mark is dropped; text that is not valid UTF-8 is read as CP932 and
    // converted.
    if (raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
    const std::string text = common::isValidUtf8(raw) ? raw : common::toUtf8(common::decodeCp932(raw));
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // CR LF counts as one line end, a lone CR or LF as one: "a\tx\r\nb\ty" gives (a, x) and
        // (b, y).
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        const auto tab = line.find('\t');
        // Only the first TAB splits, so the gloss may hold more; empty lines and lines with an
        // empty headword are dropped.
        if (tab == std::string::npos || tab == 0) continue;
        lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return true;
}

std::vector<std::string> headwordForms(const std::string& field) {
    std::vector<std::string> forms;
    std::size_t start = 0;
    // The <= lets the field after the last ';' be read; blank forms are dropped: "kiu; ;kiuj;"
    // gives kiu, kiuj.
    while (start <= field.size()) {
        auto end = field.find(';', start);
        if (end == std::string::npos) end = field.size();
        auto form = std::string(trim(std::string_view(field).substr(start, end - start)));
        if (!form.empty()) forms.push_back(std::move(form));
        start = end + 1;
    }
    return forms;
}

std::vector<DictionaryLine> assemble(const std::vector<DictionaryLine>& core,
                                     const std::vector<DictionaryLine>& sample,
                                     const std::vector<BuiltEntry>& built, AssembleCounts& counts) {
    std::vector<DictionaryLine> lines;
    std::unordered_set<std::string> taken;
    // Every core line is kept, even one repeating another.
    for (const auto& line : core) {
        lines.push_back(line);
        ++counts.core;
    }
    for (const auto& line : core) {
        for (auto& form : headwordForms(line.headwords)) taken.insert(std::move(form));
    }
    std::vector<std::string> sampleForms;
    for (const auto& line : sample) {
        const auto forms = headwordForms(line.headwords);
        // Sample forms join taken only after the loop, so two sample lines sharing a form are both
        // kept.
        if (std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return taken.count(f) > 0; }))
            continue;
        lines.push_back(line);
        ++counts.sample;
        sampleForms.insert(sampleForms.end(), forms.begin(), forms.end());
    }
    taken.insert(sampleForms.begin(), sampleForms.end());
    for (const auto& entry : built) {
        // Built words are compared in caret notation, the notation of the file headwords.
        auto headword = toCaret(entry.word);
        if (taken.count(headword)) {
            ++counts.overridden;
            continue;
        }
        lines.push_back({std::move(headword), entry.gloss});
        ++counts.built;
    }
    // Stable, so lines that esperantoLess ranks as equal keep core, sample, built order.
    std::stable_sort(lines.begin(), lines.end(), [](const DictionaryLine& a, const DictionaryLine& b) {
        return esperantoLess(a.headwords, b.headwords);
    });
    return lines;
}

std::string dictionaryText(const std::vector<DictionaryLine>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line.headwords;
        text += '\t';
        text += line.gloss;
        // Every line ends in CR LF, the last one included.
        text += "\r\n";
    }
    return text;
}

}  // namespace mkdict
