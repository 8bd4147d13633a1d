#include "mkdict/derive.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "mkdict/text.h"

namespace mkdict {

namespace {

// Which sibling to ask first for each ending: the most regular change first.
struct SiblingOrder {
    char target;
    std::string_view sources;
};
constexpr std::array<SiblingOrder, 4> siblingOrder{{{'e', "aoi"}, {'o', "iae"}, {'a', "oie"}, {'i', "oa"}}};

bool endsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// A verb's dictionary form ends in a kana of the u row.
bool endsInURow(const std::string& text) {
    constexpr std::array<std::string_view, 9> endings{"う", "く", "ぐ", "す", "つ", "ぬ", "ぶ", "む", "る"};
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return text.ends_with(e); });
}

std::string cut(const std::string& text, std::string_view tail) {
    return text.substr(0, text.size() - tail.size());
}

}  // namespace

std::string firstGloss(const std::string& gloss) {
    std::string_view rest = gloss;
    if (rest.starts_with(unconfirmedMark)) rest.remove_prefix(unconfirmedMark.size());
    rest = trim(rest);
    return std::string(trim(rest.substr(0, rest.find(','))));
}

std::string glossForEnding(const std::string& g, char source, char target) {
    if (g.empty() || g.find("～") != std::string::npos) return {};
    const bool suru = endsWith(g, "する");
    const bool na = endsWith(g, "な");
    const bool no = endsWith(g, "の");
    const bool i = endsWith(g, "い");
    switch (target) {
        case 'e':  // adverb
            if (source == 'a' && na) return cut(g, "な") + "に";
            if (source == 'a' && i) return cut(g, "い") + "く";
            if (source == 'o' && !suru) return g + "で";
            return {};
        case 'o':  // noun
            if (source == 'i' && suru) return cut(g, "する");
            if (source == 'i' && endsInURow(g)) return g + "こと";
            if (source == 'a' && na) return cut(g, "な") + "さ";
            if (source == 'a' && i) return cut(g, "い") + "さ";
            return {};
        case 'a':  // adjective
            if (source == 'o' && !suru && !no) return g + "の";
            if (source == 'i' && suru) return cut(g, "する") + "の";
            return {};
        case 'i':  // verb
            return {};
    }
    return {};
}

std::size_t deriveFromSiblings(const std::vector<std::string>& words, std::vector<BuiltEntry>& built) {
    std::unordered_map<std::string, std::size_t> byWord;
    for (std::size_t i = 0; i < built.size(); ++i) byWord.emplace(built[i].word, i);
    std::size_t added = 0;
    const std::size_t original = built.size();
    for (const auto& word : words) {
        if (word.size() < 3 || byWord.count(word) || word.find(' ') != std::string::npos) continue;
        const char ending = word.back();
        const auto root = word.substr(0, word.size() - 1);
        for (const auto& order : siblingOrder) {
            if (order.target != ending) continue;
            for (const char source : order.sources) {
                const auto sibling = byWord.find(root + source);
                if (sibling == byWord.end() || sibling->second >= original) continue;
                const auto gloss = glossForEnding(firstGloss(built[sibling->second].gloss), source, ending);
                if (gloss.empty()) continue;
                built.push_back({word, std::string(unconfirmedMark) + " " + gloss, false});
                byWord.emplace(word, built.size() - 1);
                ++added;
                break;
            }
            break;
        }
    }
    return added;
}

}  // namespace mkdict
