/*
 * Parses EDICT2 text. The head before " /" gives kanji forms and, inside " [ ]", readings. The
 * rest splits at slashes into fields, each of which may start with parenthesised tag groups. A
 * field with a part-of-speech tag or a sense number opens a new sense, and part-of-speech tags
 * stay in force for later senses until another field names new ones. readEdict decodes a whole
 * file from EUC-JP before handing each line to parseEdictLine.
 */
#include "mkdict/edict.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "common/iconv_text.h"
#include "mkdict/text.h"

namespace mkdict {

namespace {

// "(P)", "(iK)", "(ateji)" after a form are remarks, not part of it.
std::string formWithoutRemarks(std::string_view form) {
    // Without a "(" the whole form is kept; 食べる(P) gives 食べる.
    const auto open = form.find('(');
    return std::string(trim(form.substr(0, open)));
}

std::vector<std::string> formsOf(std::string_view field) {
    std::vector<std::string> forms;
    for (const auto& piece : splitOutsideBrackets(field, ";")) {
        auto form = formWithoutRemarks(piece);
        if (!form.empty()) forms.push_back(std::move(form));
    }
    return forms;
}

// A leading "(n,vs)" or "(uk)" is a group of tags: short words without blanks; "(1)" numbers a sense.
bool takeLeadingGroup(std::string_view& gloss, std::vector<std::string>& tags, bool& newSense) {
    if (!gloss.starts_with("(")) return false;
    const auto close = gloss.find(')');
    if (close == std::string_view::npos) return false;
    const auto inner = gloss.substr(1, close - 1);
    if (inner.empty() || inner.find(' ') != std::string_view::npos) return false;
    if (std::all_of(inner.begin(), inner.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        newSense = true;
    } else {
        for (auto& tag : splitOutsideBrackets(inner, ",")) {
            if (tag.ends_with(":")) tag.pop_back();  // dialects are written "(ksb:)"
            tags.push_back(std::move(tag));
        }
    }
    gloss = trim(gloss.substr(close + 1));
    return true;
}

// n counts only alone or as n-…, while any tag beginning with v, adj, adv or aux counts.
bool isPartOfSpeech(const std::string& tag) {
    return tag == "n" || tag.starts_with("n-") || tag.starts_with("v") || tag.starts_with("adj") ||
           tag.starts_with("adv") || tag == "exp" || tag == "int" || tag == "conj" || tag == "prt" ||
           tag == "pn" || tag == "num" || tag == "ctr" || tag == "pref" || tag == "suf" ||
           tag.starts_with("aux");
}

}  // namespace

std::string EdictEntry::written() const {
    const bool usuallyKana =
        !senses.empty() &&
        std::find(senses.front().tags.begin(), senses.front().tags.end(), "uk") != senses.front().tags.end();
    // Example: kanji 為る, reading する and a first sense tagged uk give する; with neither kanji nor
    // readings the result is empty.
    if (kanji.empty() || (usuallyKana && !kana.empty())) return kana.empty() ? std::string{} : kana.front();
    return kanji.front();
}

bool parseEdictLine(const std::string& line, EdictEntry& entry) {
    // Reset first, so a rejected line leaves nothing from the previous line.
    entry = EdictEntry{};
    const auto slash = line.find(" /");
    if (slash == std::string::npos) return false;
    std::string_view head = trim(std::string_view(line).substr(0, slash));
    const auto bracket = head.find(" [");
    if (bracket != std::string_view::npos) {
        entry.kanji = formsOf(head.substr(0, bracket));
        auto readings = head.substr(bracket + 2);
        if (readings.ends_with("]")) readings.remove_suffix(1);
        entry.kana = formsOf(readings);
    } else {
        entry.kana = formsOf(head);
    }
    if (entry.kana.empty() || entry.kana.front().find("？？？") != std::string::npos) return false;

    std::vector<std::string> partOfSpeech;  // carried over to the next senses until new tags come
    std::string_view rest = std::string_view(line).substr(slash + 2);
    std::size_t start = 0;
    while (start < rest.size()) {
        auto end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view gloss = trim(rest.substr(start, end - start));
        start = end + 1;
        if (gloss.empty()) continue;
        if (gloss == "(P)") {
            entry.common = true;
            continue;
        }
        if (gloss.starts_with("EntL")) continue;
        std::vector<std::string> tags;
        // The first field always opens a sense, tagged or not, so later untagged fields have a
        // sense to join.
        bool newSense = entry.senses.empty();
        while (takeLeadingGroup(gloss, tags, newSense)) {
        }
        if (!tags.empty() && std::any_of(tags.begin(), tags.end(), isPartOfSpeech)) newSense = true;
        if (newSense) {
            std::vector<std::string> pos;
            for (const auto& tag : tags) {
                if (isPartOfSpeech(tag)) pos.push_back(tag);
            }
            // Example: /(n) rice/(2) meal/ gives two senses, and the second is tagged n too,
            // because only new part-of-speech tags replace the carried list.
            if (!pos.empty()) partOfSpeech = pos;
            EdictSense sense;
            sense.tags = partOfSpeech;
            for (const auto& tag : tags) {
                if (!isPartOfSpeech(tag)) sense.tags.push_back(tag);
            }
            entry.senses.push_back(std::move(sense));
        } else {
            // A field with usage tags but no number adds them to the current sense, and its text
            // becomes another gloss of that sense.
            for (auto& tag : tags) entry.senses.back().tags.push_back(std::move(tag));
        }
        if (!gloss.empty()) entry.senses.back().glosses.emplace_back(gloss);
    }
    return !entry.senses.empty();
}

bool readEdict(const std::string& path, std::vector<EdictEntry>& entries, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const common::Iconv cd = common::openIconv("UTF-8", "EUC-JP");
    if (!cd) {
        error = "iconv cannot decode EUC-JP";
        return false;
    }
    // A bad byte is left out and the rest kept.
    const std::optional<std::string> text = common::convertText(cd, raw, common::BadInput::Skip);
    if (!text) {
        error = path + ": cannot be decoded as EUC-JP";
        return false;
    }
    std::istringstream lines(*text);
    std::string line;
    EdictEntry entry;
    while (std::getline(lines, line)) {
        if (parseEdictLine(line, entry)) entries.push_back(std::move(entry));
    }
    // entries is appended to, and this error fires only if the vector is still empty after the
    // whole file.
    if (entries.empty()) {
        error = path + ": holds no EDICT entries";
        return false;
    }
    return true;
}

}  // namespace mkdict
