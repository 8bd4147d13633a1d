/*
 * Glosses Esperanto words that have no built entry by reshaping the first gloss of a related word
 * that has one. There are three passes: a sibling with the same root and another ending, a base
 * word plus an affix from a table, and two noun entries joined as a compound. Each pass indexes
 * built by word and notes its size on entry, so entries it adds are never sources within that
 * pass. Entries added by an earlier pass can be sources in a later one, because firstGloss strips
 * the mark they carry. Every added entry is unconfirmed, and its gloss is unconfirmedMark, a space
 * and the made gloss.
 */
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
// For a word ending in e, the siblings in a, o and i are asked in that order; no other ending has
// a row, so such words get nothing here.
constexpr std::array<SiblingOrder, 4> siblingOrder{{{'e', "aoi"}, {'o', "iae"}, {'a', "oie"}, {'i', "oa"}}};

bool endsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

// A verb's dictionary form ends in a kana of the u row.
bool endsInURow(const std::string& text) {
    // Any gloss whose last kana is one of these counts, whatever its word class.
    constexpr std::array<std::string_view, 9> endings{"う", "く", "ぐ", "す", "つ", "ぬ", "ぶ", "む", "る"};
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return text.ends_with(e); });
}

// Callers check endsWith first; the tail's bytes are dropped without being looked at.
std::string cut(const std::string& text, std::string_view tail) {
    return text.substr(0, text.size() - tail.size());
}

}  // namespace

// Only the ASCII comma separates glosses here, so a gloss without one comes back whole, trimmed.
// An empty gloss or a bare mark gives an empty string, which every caller below treats as no
// gloss.
std::string firstGloss(const std::string& gloss) {
    std::string_view rest = gloss;
    if (rest.starts_with(unconfirmedMark)) rest.remove_prefix(unconfirmedMark.size());
    rest = trim(rest);
    return std::string(trim(rest.substr(0, rest.find(','))));
}

// Examples by source→target: a→e 静かな → 静かに, 高い → 高く; o→e 家 → 家で; i→o 勉強する → 勉強, 走る → 走ること; a→o 高い
// → 高さ; o→a 木 → 木の; i→a 勉強する → 勉強の. A gloss holding ～, any pair not listed and every verb target
// give an empty string.
std::string glossForEnding(const std::string& g, char source, char target) {
    if (g.empty() || g.find("～") != std::string::npos) return {};
    const bool suru = endsWith(g, "する");
    const bool na = endsWith(g, "な");
    const bool no = endsWith(g, "の");
    // A gloss in ない ends in い, not な, so 少ない takes the い forms: 少なく, 少なさ.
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

// Example: hejme has no entry, so its root hejm is tried with a, o and i. If hejma is not built
// but hejmo is, with first gloss 家, o→e gives 家で. Words are compared as bytes, so a word whose
// last character is multibyte ends in a byte that no row matches, and it is skipped.
std::size_t deriveFromSiblings(const std::vector<std::string>& words, std::vector<BuiltEntry>& built) {
    std::unordered_map<std::string, std::size_t> byWord;
    for (std::size_t i = 0; i < built.size(); ++i) byWord.emplace(built[i].word, i);
    std::size_t added = 0;
    const std::size_t original = built.size();
    for (const auto& word : words) {
        // The length is in bytes. The count check also skips a word added earlier in this loop, so
        // a word listed twice gets one entry.
        if (word.size() < 3 || byWord.count(word) || word.find(' ') != std::string::npos) continue;
        const char ending = word.back();
        const auto root = word.substr(0, word.size() - 1);
        for (const auto& order : siblingOrder) {
            if (order.target != ending) continue;
            for (const char source : order.sources) {
                const auto sibling = byWord.find(root + source);
                // Only entries present on entry serve as siblings, so a word derived here never
                // seeds another in the same pass.
                if (sibling == byWord.end() || sibling->second >= original) continue;
                const auto gloss = glossForEnding(firstGloss(built[sibling->second].gloss), source, ending);
                if (gloss.empty()) continue;
                built.push_back({word, std::string(unconfirmedMark) + " " + gloss, false});
                byWord.emplace(word, built.size() - 1);
                ++added;
                // The first sibling that yields a gloss wins; a sibling whose gloss cannot be
                // reshaped lets the next source be tried.
                break;
            }
            // At most one row matches the ending, so the search ends here whether or not a gloss
            // was made.
            break;
        }
    }
    return added;
}

namespace {

// word = [prefix] base-root [suffix] ending: the affix, whether it is a prefix, the word's ending and the
// base word's ending.
struct AffixRule {
    std::string_view affix;
    bool prefix;
    char wordEnding;
    char baseEnding;
};

// Rules are tried in table order and the first that yields a gloss wins, so an affix listed twice
// tries its first base ending first: lernejo looks for lerni before lerno. The ge rule matches
// only words ending in j, and such a word loses two letters before the prefix is sought: gepatroj
// → gepatr → patr → patro.
constexpr std::array<AffixRule, 24> affixRules{{
    {"ej", false, 'o', 'i'}, {"ej", false, 'o', 'o'},  {"ist", false, 'o', 'o'}, {"ad", false, 'o', 'i'},
    {"il", false, 'o', 'i'}, {"ul", false, 'o', 'a'},  {"ec", false, 'o', 'a'},  {"et", false, 'o', 'o'},
    {"eg", false, 'o', 'o'}, {"in", false, 'o', 'o'},  {"id", false, 'o', 'o'},  {"ar", false, 'o', 'o'},
    {"uj", false, 'o', 'o'}, {"aĵ", false, 'o', 'i'},  {"aĵ", false, 'o', 'a'},  {"ig", false, 'i', 'a'},
    {"iĝ", false, 'i', 'a'}, {"ebl", false, 'a', 'i'}, {"ind", false, 'a', 'i'}, {"re", true, 'i', 'i'},
    {"sen", true, 'a', 'o'}, {"ne", true, 'a', 'a'},   {"eks", true, 'o', 'o'},  {"ge", true, 'j', 'o'},
}};

bool isVerbGloss(const std::string& g) { return endsWith(g, "する") || endsInURow(g); }

}  // namespace

// The base gloss must first fit the base ending. A verb base needs a する or u-row gloss, a noun
// base one that is neither a verb nor in の, and an adjective base one ending in い, な or の. A gloss
// with ～ or a blank is refused. Examples: ad makes 勉強する into 勉強 and 読む into 読むこと; ec makes 高い into
// 高さ; ig makes 静かな into 静かにする. An adjective in の takes only ul and aĵ.
std::string glossForAffix(std::string_view affix, char baseEnding, const std::string& g) {
    if (g.empty() || g.find("～") != std::string::npos || g.find(' ') != std::string::npos) return {};
    const bool i = endsWith(g, "い");
    const bool na = endsWith(g, "な");
    const bool no = endsWith(g, "の");
    if (baseEnding == 'i' && !isVerbGloss(g)) return {};
    if (baseEnding == 'o' && (no || isVerbGloss(g))) return {};
    if (baseEnding == 'a' && !(i || na || no)) return {};
    if (baseEnding == 'i') {
        if (affix == "ej") return g + "所";
        if (affix == "ad") return endsWith(g, "する") ? cut(g, "する") : g + "こと";
        if (affix == "il") return g + "ための道具";
        if (affix == "aĵ") return g + "もの";
        if (affix == "ebl") return g + "ことができる";
        if (affix == "ind") return g + "価値のある";
        if (affix == "re") return "再び" + g;
        return {};
    }
    if (baseEnding == 'o') {
        if (affix == "ej") return g + "の場所";
        if (affix == "ist") return g + "の専門家";
        if (affix == "et") return "小さな" + g;
        if (affix == "eg") return "大きな" + g;
        if (affix == "in") return "女性の" + g;
        if (affix == "id") return g + "の子";
        if (affix == "ar") return g + "の集まり";
        if (affix == "uj") return g + "の入れ物";
        if (affix == "sen") return g + "のない";
        if (affix == "eks") return "元" + g;
        if (affix == "ge") return g + "たち";
        return {};
    }
    // an adjective
    if (affix == "ul") return g + "人";
    if (affix == "aĵ") return g + "もの";
    if (affix == "ec" && i) return cut(g, "い") + "さ";
    if (affix == "ec" && na) return cut(g, "な") + "さ";
    if (affix == "ig" && i) return cut(g, "い") + "くする";
    if (affix == "ig" && na) return cut(g, "な") + "にする";
    if (affix == "iĝ" && i) return cut(g, "い") + "くなる";
    if (affix == "iĝ" && na) return cut(g, "な") + "になる";
    if (affix == "ne" && i) return cut(g, "い") + "くない";
    if (affix == "ne" && na) return cut(g, "な") + "でない";
    return {};
}

// Example: afrikanino ends in o, and the first rule whose suffix the root afrikanin ends with is
// in. That leaves afrikan, so the first gloss of afrikano gets 女性の put before it. A rule whose
// affix does not match, whose base is missing, or whose gloss cannot take the affix lets the next
// rule be tried.
std::size_t deriveFromAffixes(const std::vector<std::string>& words, std::vector<BuiltEntry>& built) {
    std::unordered_map<std::string, std::size_t> byWord;
    for (std::size_t i = 0; i < built.size(); ++i) byWord.emplace(built[i].word, i);
    const std::size_t original = built.size();
    std::size_t added = 0;
    for (const auto& word : words) {
        // The five-byte minimum leaves room for an ending, a two-letter affix and the two-byte
        // root required below.
        if (word.size() < 5 || byWord.count(word) || word.find(' ') != std::string::npos) continue;
        for (const auto& rule : affixRules) {
            if (word.back() != rule.wordEnding) continue;
            // the root without the word's ending (plural "ge…oj" keeps its o)
            std::string root = word.substr(0, word.size() - (rule.wordEnding == 'j' ? 2 : 1));
            if (rule.prefix) {
                if (!root.starts_with(rule.affix)) continue;
                root.erase(0, rule.affix.size());
            } else {
                if (!root.ends_with(rule.affix)) continue;
                root.erase(root.size() - rule.affix.size());
            }
            // Root is what remains after both cuts, and under two bytes no base is looked up:
            // reiri leaves ir and finds iri.
            if (root.size() < 2) continue;
            const auto base = byWord.find(root + rule.baseEnding);
            if (base == byWord.end() || base->second >= original) continue;
            const auto gloss =
                glossForAffix(rule.affix, rule.baseEnding, firstGloss(built[base->second].gloss));
            if (gloss.empty()) continue;
            built.push_back({word, std::string(unconfirmedMark) + " " + gloss, false});
            byWord.emplace(word, built.size() - 1);
            ++added;
            break;
        }
    }
    return added;
}

// Example: abonprezo tries the tail nprezo, then prezo. Suppose prezo is a noun entry with gloss
// 価格 and the head abon is looked up as abono with gloss 購読; the entry's gloss then ends in 購読の価格.
std::size_t deriveCompounds(const std::vector<std::string>& words, std::vector<BuiltEntry>& built) {
    std::unordered_map<std::string, std::size_t> byWord;
    for (std::size_t i = 0; i < built.size(); ++i) byWord.emplace(built[i].word, i);
    const std::size_t original = built.size();
    // A noun gloss: neither a verb, an adjective in の/な, nor a phrase.
    auto nounGloss = [&](const std::string& word) -> std::string {
        const auto it = byWord.find(word);
        // A word that is absent or was added in this pass gives an empty gloss, which the loop
        // treats as no match.
        if (it == byWord.end() || it->second >= original) return {};
        auto g = firstGloss(built[it->second].gloss);
        if (g.empty() || g.find("～") != std::string::npos || g.find(' ') != std::string::npos ||
            isVerbGloss(g) || endsWith(g, "の") || endsWith(g, "な"))
            return {};
        return g;
    };
    std::size_t added = 0;
    for (const auto& word : words) {
        // Only words ending in o, at least seven bytes long and without a blank or hyphen are
        // tried: three bytes for the shortest head and four for the shortest tail.
        if (word.size() < 7 || word.back() != 'o' || byWord.count(word) ||
            word.find_first_of(" -") != std::string::npos)
            continue;
        // The longest second word first: it carries the meaning, the first only qualifies it.
        for (std::size_t split = 3; split + 4 <= word.size(); ++split) {
            const auto tail = nounGloss(word.substr(split));
            if (tail.empty()) continue;
            auto head = word.substr(0, split);
            if (head.ends_with("o")) head.pop_back();  // the joining vowel: polv-o-suĉilo
            const auto headGloss = nounGloss(head + "o");
            // A head with no noun entry moves the split on, so a shorter tail may still match.
            if (headGloss.empty()) continue;
            built.push_back({word, std::string(unconfirmedMark) + " " + headGloss + "の" + tail, false});
            byWord.emplace(word, built.size() - 1);
            ++added;
            break;
        }
    }
    return added;
}

}  // namespace mkdict
