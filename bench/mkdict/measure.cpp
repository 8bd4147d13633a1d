// mkdict-measure: how well a built dictionary serves real Esperanto text.
//
//   mkdict-measure DICTIONARY [--judged FILE] [--misses] TEXT...
//
// TEXT files are plain UTF-8 text or gettext .mo catalogs (their translations are read). The 1000 most
// frequent words are counted, leaving aside what is no Esperanto word (letters outside its alphabet) and
// names (mostly written with a capital: acronyms, product names; or used as often by the English originals
// of the catalogs: commands such as dpkg). A word counts as found under the word
// itself, its dictionary form (accusative, plural, tense or participle ending taken off) or its root with
// another word-class ending; as confirmed when that entry's gloss does not start with the unconfirmed mark.
// --judged FILE reads a judged sample (headword TAB first gloss TAB ok|near|wrong) and prints its shares.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "mkdict/assemble.h"
#include "mkdict/builder.h"
#include "mkdict/esperanto.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The translations of a .mo catalog, one after another; the English originals go to originalsText.
std::string moTranslations(const std::string& bytes, std::string& originalsText) {
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    std::string text;
    if (word(0) != 0x950412de) return text;
    const auto count = word(8);
    const auto originals = word(12);
    const auto table = word(16);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto length = word(table + 8 * i);
        const auto offset = word(table + 8 * i + 4);
        const auto originalLength = word(originals + 8 * i);
        const auto originalOffset = word(originals + 8 * i + 4);
        if (std::size_t(offset) + length > bytes.size() ||
            std::size_t(originalOffset) + originalLength > bytes.size())
            break;
        if (originalLength == 0) continue;  // the catalog's header
        const auto translation = bytes.substr(offset, length);
        const auto original = bytes.substr(originalOffset, originalLength);
        if (translation == original) continue;  // left in English
        originalsText += original;
        originalsText += '\n';
        text += translation;
        text += '\n';
    }
    return text;
}

constexpr std::string_view hatted[] = {"ĉ", "ĝ", "ĥ", "ĵ", "ŝ", "ŭ", "Ĉ", "Ĝ", "Ĥ", "Ĵ", "Ŝ", "Ŭ"};

// Splits into words of Esperanto letters; "&" and "_" (menu accelerators) are taken out first. Words with
// q, w, x or y, and words glued to digits, are no Esperanto words.
void countWords(const std::string& raw, std::unordered_map<std::string, std::pair<int, int>>& counts) {
    std::string text;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const char c = raw[k];
        const bool afterLetter = !text.empty() && std::isalpha(static_cast<unsigned char>(text.back()));
        if (c == '&' || c == '_' || ((c == '(' || c == ')') && afterLetter)) continue;  // "dosiero(j)"
        text += c;
    }
    std::size_t i = 0;
    while (i < text.size()) {
        std::string word;
        bool foreign = false;
        const bool capital = text[i] >= 'A' && text[i] <= 'Z';
        bool hatCapital = false;
        for (int k = 6; k < 12; ++k)
            hatCapital = hatCapital || text.compare(i, hatted[k].size(), hatted[k]) == 0;
        while (i < text.size()) {
            const char c = text[i];
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                if (std::strchr("qwxyQWXY", c)) foreign = true;
                word += c;
                ++i;
                continue;
            }
            if (c >= '0' && c <= '9') {
                foreign = true;
                ++i;
                continue;
            }
            bool hat = false;
            for (const auto h : hatted) {
                if (text.compare(i, h.size(), h) == 0) {
                    word += h;
                    i += h.size();
                    hat = true;
                    break;
                }
            }
            if (!hat) break;
        }
        if (word.empty()) {
            ++i;
            continue;
        }
        // Pieces of addresses, options and formats: "%lu", "--help", "lists.debian.org", "a@b".
        const std::size_t start = i - word.size();
        const char before = start > 0 ? text[start - 1] : ' ';
        const char after = i < text.size() ? text[i] : ' ';
        const char afterNext = i + 1 < text.size() ? text[i + 1] : ' ';
        if (std::strchr("%-/@.\\<$=:", before) || std::strchr("/@=", after) ||
            ((after == '.' || after == ':') && std::isalnum(static_cast<unsigned char>(afterNext))))
            continue;
        if (foreign || word.size() < 3) continue;
        auto& [all, capitals] = counts[mkdict::lowerEsperanto(word)];
        ++all;
        capitals += (capital || hatCapital) ? 1 : 0;
    }
}

struct Lookup {
    std::unordered_map<std::string, std::string> glossByForm;  // caret form → gloss

    const std::string* find(const std::string& caret) const {
        const auto it = glossByForm.find(caret);
        return it == glossByForm.end() ? nullptr : &it->second;
    }
};

constexpr std::string_view endings[] = {"ojn", "ajn", "oj", "aj", "on", "an", "en", "o",
                                        "a",   "e",   "i",  "as", "is", "os", "us", "u"};
constexpr std::string_view participles[] = {"ant", "int", "ont", "at", "it", "ot"};

// The forms a user would look the word up under, the word itself first.
std::vector<std::string> lookupForms(const std::string& caret) {
    std::vector<std::string> forms{caret};
    for (const char ending : {'o', 'a', 'i', 'e'}) forms.push_back(caret + ending);  // a bare root: "dosier-"
    for (const auto ending : endings) {
        if (!caret.ends_with(ending) || caret.size() <= ending.size() + 1) continue;
        auto stem = caret.substr(0, caret.size() - ending.size());
        const char first = ending.front();
        if (first == 'o' || first == 'a')
            forms.push_back(stem + std::string(1, first));  // accusative, plural
        if (ending == "en") forms.push_back(stem + "e");
        if (ending.size() == 2 && ending.back() == 's') forms.push_back(stem + "i");  // tenses
        if (ending == "u") forms.push_back(stem + "i");
        for (const auto p : participles) {
            if (stem.ends_with(p) && stem.size() > p.size() + 1)
                forms.push_back(stem.substr(0, stem.size() - p.size()) + "i");
        }
        for (const char other : {'o', 'a', 'i', 'e'})
            forms.push_back(stem + other);  // the root, another ending
    }
    return forms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: mkdict-measure DICTIONARY [--judged FILE] [--misses] TEXT...\n";
        return 2;
    }
    std::vector<mkdict::DictionaryLine> lines;
    std::string error;
    if (!mkdict::readDictionaryFile(argv[1], lines, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    Lookup lookup;
    for (const auto& line : lines) {
        for (const auto& form : mkdict::headwordForms(line.headwords))
            lookup.glossByForm.emplace(form, line.gloss);
    }
    std::string judged;
    bool misses = false;
    std::unordered_map<std::string, std::pair<int, int>> counts;
    std::string originals;
    for (int a = 2; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--judged" && a + 1 < argc) {
            judged = argv[++a];
            continue;
        }
        if (arg == "--misses") {
            misses = true;
            continue;
        }
        const auto bytes = readFile(arg);
        countWords(arg.ends_with(".mo") ? moTranslations(bytes, originals) : bytes, counts);
    }
    // A word the English originals use as often is a command or product name kept in the translation
    // ("dpkg", "gzip", "popd").
    std::unordered_map<std::string, std::pair<int, int>> english;
    countWords(originals, english);
    std::vector<std::pair<std::string, int>> words;
    std::size_t names = 0;
    for (const auto& [word, c] : counts) {
        const auto inEnglish = english.find(word);
        if (c.second * 2 > c.first ||
            (inEnglish != english.end() && inEnglish->second.first * 2 >= c.first)) {
            // mostly capitalised (a name, an acronym), or a name the English text has too
            ++names;
            continue;
        }
        words.emplace_back(word, c.first);
    }
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (words.size() > 1000) words.resize(1000);
    std::size_t found = 0;
    std::size_t confirmed = 0;
    for (const auto& [word, n] : words) {
        const std::string* gloss = nullptr;
        for (const auto& form : lookupForms(mkdict::toCaret(word))) {
            if ((gloss = lookup.find(form))) break;
        }
        if (gloss) ++found;
        const bool sure = gloss && !gloss->starts_with(mkdict::unconfirmedMark);
        if (sure) ++confirmed;
        if (misses && !sure)
            std::cout << "  " << (gloss ? "unconfirmed " : "missing ") << word << " (" << n << ")\n";
    }
    std::cout << "entries: " << lines.size() << '\n';
    std::cout << "top " << words.size() << " words (" << names << " names and acronyms left aside): found "
              << found << " (" << found * 1000 / std::max<std::size_t>(words.size(), 1) / 10.0
              << " %), confirmed first gloss " << confirmed << " ("
              << confirmed * 1000 / std::max<std::size_t>(words.size(), 1) / 10.0 << " %)\n";
    if (!judged.empty()) {
        std::ifstream in(judged);
        std::string line;
        std::map<std::string, int> verdicts;
        int total = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line.starts_with("#")) continue;
            const auto tab = line.rfind('\t');
            if (tab == std::string::npos) continue;
            ++verdicts[line.substr(tab + 1)];
            ++total;
        }
        std::cout << "judged sample: " << total << " confirmed entries; correct " << verdicts["ok"] << " ("
                  << verdicts["ok"] * 1000 / std::max(total, 1) / 10.0 << " %), near " << verdicts["near"]
                  << ", wrong " << verdicts["wrong"] << '\n';
    }
    return 0;
}
