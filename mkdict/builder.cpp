#include "mkdict/builder.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "mkdict/derive.h"
#include "mkdict/esperanto.h"
#include "mkdict/text.h"

namespace mkdict {

namespace {

// Senses a reader would not expect as the translation of a plain word: old, rare, vulgar, slang,
// colloquial or children's words, and dialects.
constexpr std::array<std::string_view, 22> unwantedTags{
    "arch", "obs", "obsc", "rare", "sl",  "vulg", "X",   "derog", "m-sl", "joc", "col",
    "chn",  "ksb", "kyb",  "osb",  "hob", "thb",  "tsb", "kyu",   "rkb",  "nab", "tsug"};

bool hasTag(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool hasTagStarting(const std::vector<std::string>& tags, std::string_view lead) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return t.starts_with(lead); });
}

// A conjugating verb tag: godan, ichidan, kuru, zuru, and suru verbs written whole (vs-i, vs-s).
bool isVerbTag(const std::string& tag) {
    return tag.starts_with("v1") || tag.starts_with("v5") || tag.starts_with("v2") || tag.starts_with("v4") ||
           tag == "vk" || tag == "vz" || tag == "vs-i" || tag == "vs-s" || tag == "vn" || tag == "vr";
}

/// A Japanese gloss in the form a reader expects for the Esperanto word class. relaxed marks a form made
/// from a word of another class (a noun with の for an adjective, an adjective's く or に form for an
/// adverb): kept, but ranked below the forms the tags give directly.
struct FittedForm {
    std::string text;
    bool relaxed = false;
};

/// Nothing when the Japanese word's part of speech does not fit the Esperanto word class.
std::optional<FittedForm> formFor(EoClass eo, const std::vector<std::string>& tags,
                                  const std::string& written) {
    switch (eo) {
        case EoClass::Noun:
            if (hasTag(tags, "n") || hasTag(tags, "n-adv") || hasTag(tags, "n-t") || hasTag(tags, "n-pr"))
                return FittedForm{written};
            return std::nullopt;
        case EoClass::Adjective:
            if (hasTag(tags, "adj-i") || hasTag(tags, "adj-ix") || hasTag(tags, "adj-pn") ||
                hasTag(tags, "adj-f"))
                return FittedForm{written};
            if (hasTag(tags, "adj-na")) return FittedForm{written + "な"};
            if (hasTag(tags, "adj-no")) return FittedForm{written + "の"};
            if (hasTag(tags, "n")) return FittedForm{written + "の", true};
            return std::nullopt;
        case EoClass::Verb:
            if (std::any_of(tags.begin(), tags.end(), isVerbTag)) return FittedForm{written};
            if (hasTag(tags, "vs")) return FittedForm{written + "する"};
            return std::nullopt;
        case EoClass::Adverb:
            if (hasTagStarting(tags, "adv") || hasTag(tags, "n-adv")) return FittedForm{written};
            if (hasTag(tags, "adj-i") && written.ends_with("い"))
                return FittedForm{written.substr(0, written.size() - std::string_view("い").size()) + "く",
                                  true};
            if (hasTag(tags, "adj-na")) return FittedForm{written + "に", true};
            return std::nullopt;
        case EoClass::Other:
            return FittedForm{written};
    }
    return std::nullopt;
}

bool wikdictFits(EoClass eo, const std::string& pos) {
    switch (eo) {
        case EoClass::Noun:
            return pos == "n" || pos == "pn";
        case EoClass::Adjective:
            return pos == "adj";
        case EoClass::Verb:
            return pos == "v";
        case EoClass::Adverb:
            return pos == "adv";
        case EoClass::Other:
            return true;
    }
    return false;
}

constexpr int wikdictSense = 1 << 16;  // WikDict's translations counted as one meaning of their own

struct EdictHit {
    std::uint32_t entry;
    std::uint16_t sense;
    bool qualified;
};

struct Candidate {
    std::string form;
    const EdictEntry* entry = nullptr;
    std::set<std::string> via;                      // English glosses of the Esperanto word that lead here
    std::map<int, std::set<std::string>> viaSense;  // … by EDICT sense (WikDict as one more sense)
    int position = 99;                              // the earliest of them in the word's gloss list
    int sense = 99;                                 // the earliest EDICT sense reached
    bool common = false;
    bool qualifiedOnly = true;
    bool relaxed = true;
    bool wrongVoice = false;  // a transitive verb for an intransitive Esperanto one, or the other way
    bool fromEdict = false;
    bool fromWikdict = false;
    bool inverse = false;
    bool french = false;
    bool backward = false;

    int confirmations() const { return int(inverse) + int(french) + int(backward); }
    int score() const {
        // The French route is the surest of the three, translating back the weakest.
        return 1000 * confirmations() + (french ? 300 : 0) + (inverse ? 150 : 0) +
               60 * std::min<int>(static_cast<int>(via.size()), 4) + (common ? 40 : 0) +
               std::max(0, 30 - 5 * position) + (sense == 0 ? 15 : 0) + (fromEdict && fromWikdict ? 20 : 0) -
               (qualifiedOnly ? 25 : 0) - (relaxed ? 40 : 0) - (wrongVoice ? 400 : 0);
    }
};

std::string withoutMiddleDots(std::string text) {
    for (auto pos = text.find("・"); pos != std::string::npos; pos = text.find("・", pos)) {
        text.erase(pos, std::string_view("・").size());
    }
    return text;
}

std::string frenchKey(std::string_view text) {
    auto key = englishKey(text).text;  // lower case, remarks out
    for (const std::string_view lead : {"le ", "la ", "les ", "l'", "se ", "s'", "un ", "une "}) {
        if (key.starts_with(lead) && key.size() > lead.size()) {
            key.erase(0, lead.size());
            break;
        }
    }
    return key;
}

class Builder {
  public:
    explicit Builder(const SourceData& data) : data_(data) {
        for (const auto& entry : data.espdic) esperantoWords_.insert(entry.word);
        firstMeaning_.resize(data.edict.size());
        for (std::uint32_t e = 0; e < data.edict.size(); ++e) {
            const auto& entry = data.edict[e];
            if (!entry.senses.front().glosses.empty()) {
                auto key = englishKey(entry.senses.front().glosses.front());
                if (!key.qualified) firstMeaning_[e] = std::move(key.text);
            }
            for (const auto& form : entry.kanji) byForm_.emplace(form, e);
            for (const auto& form : entry.kana) byForm_.emplace(form, e);
            for (std::uint16_t s = 0; s < entry.senses.size(); ++s) {
                const auto& sense = entry.senses[s];
                if (std::any_of(unwantedTags.begin(), unwantedTags.end(),
                                [&](std::string_view t) { return hasTag(sense.tags, t); }))
                    continue;
                for (const auto& gloss : sense.glosses) {
                    auto key = englishKey(gloss);
                    if (!key.text.empty()) byEnglish_[key.text].push_back({e, s, key.qualified});
                }
            }
        }
        for (std::uint32_t w = 0; w < data.englishJapanese.size(); ++w) {
            byWikdict_[englishKey(data.englishJapanese[w].headword).text].push_back(w);
        }
        for (const auto& entry : data.frenchJapanese) {
            auto& set = frenchToJapanese_[frenchKey(entry.headword)];
            set.insert(entry.japanese.begin(), entry.japanese.end());
        }
        for (const auto& entry : data.japaneseFrench) {
            for (const auto& french : entry.french) {
                frenchToJapanese_[frenchKey(french)].insert(entry.forms.begin(), entry.forms.end());
            }
        }
    }

    std::optional<BuiltEntry> build(const std::string& word, const std::vector<std::string>& english,
                                    BuildCounts& counts) const {
        const EoClass eo = classOfEnding(word);
        const Voice voice = eo == EoClass::Verb ? voiceOf(word) : Voice::Unknown;
        std::vector<std::string> keys;
        for (const auto& gloss : english) {
            auto key = englishKey(gloss).text;
            if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
        if (const auto it = data_.apertiumEnglish.find(word); it != data_.apertiumEnglish.end()) {
            for (const auto& lemma : it->second) {
                auto key = englishKey(lemma).text;
                if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
                    keys.push_back(key);
            }
        }
        std::map<std::string, Candidate> candidates;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto& key = knownForm(keys[k]);
            if (const auto it = byEnglish_.find(key); it != byEnglish_.end()) {
                for (const auto& hit : it->second) {
                    const auto& entry = data_.edict[hit.entry];
                    auto form = formFor(eo, entry.senses[hit.sense].tags, entry.written());
                    if (!form) continue;
                    auto& c = candidates[form->text];
                    c.form = form->text;
                    c.relaxed = c.relaxed && form->relaxed;
                    c.entry = &entry;
                    c.via.insert(keys[k]);
                    c.viaSense[hit.sense].insert(keys[k]);
                    c.position = std::min(c.position, static_cast<int>(k));
                    c.sense = std::min(c.sense, static_cast<int>(hit.sense));
                    c.common = c.common || entry.common;
                    c.qualifiedOnly = c.qualifiedOnly && hit.qualified;
                    c.fromEdict = true;
                    const auto& tags = entry.senses[hit.sense].tags;
                    if ((voice == Voice::Transitive && hasTag(tags, "vi") && !hasTag(tags, "vt")) ||
                        (voice == Voice::Intransitive && hasTag(tags, "vt") && !hasTag(tags, "vi")))
                        c.wrongVoice = true;
                }
            }
            if (const auto it = byWikdict_.find(key); it != byWikdict_.end()) {
                for (const auto w : it->second) {
                    const auto& wik = data_.englishJapanese[w];
                    if (!wikdictFits(eo, wik.pos)) continue;
                    for (std::size_t j = 0; j < wik.japanese.size() && j < 4; ++j) {
                        const auto& japanese = wik.japanese[j];
                        const EdictEntry* entry = nullptr;
                        FittedForm form{japanese};
                        if (const auto f = byForm_.find(japanese); f != byForm_.end()) {
                            entry = &data_.edict[f->second];
                            if (auto fitted = formFor(eo, entry->senses.front().tags, japanese))
                                form = *fitted;
                        }
                        auto& c = candidates[form.text];
                        c.form = form.text;
                        c.relaxed = c.relaxed && form.relaxed;
                        if (!c.entry) c.entry = entry;
                        c.via.insert(keys[k]);
                        c.viaSense[wikdictSense].insert(keys[k]);
                        c.position = std::min(c.position, static_cast<int>(k));
                        c.qualifiedOnly = false;
                        c.fromWikdict = true;
                        if (entry) c.common = c.common || entry->common;
                    }
                }
            }
        }
        ++counts.words;
        if (candidates.empty()) return std::nullopt;

        const auto frenchIt = data_.apertiumFrench.find(word);
        std::vector<Candidate*> ranked;
        for (auto& [form, c] : candidates) {
            // Two glosses of one meaning: glosses reaching different senses are a coincidence of English.
            c.inverse = std::any_of(c.viaSense.begin(), c.viaSense.end(),
                                    [](const auto& sense) { return sense.second.size() >= 2; });
            c.french = frenchIt != data_.apertiumFrench.end() && reachedThroughFrench(c, frenchIt->second);
            c.backward = translatesBack(c, keys);
            // Translating back alone confirms only a word in common use or one that both English–Japanese
            // dictionaries give: rare words that happen to have the same first English gloss are its misses.
            if (c.backward && !c.french && !c.inverse && !c.common && !(c.fromEdict && c.fromWikdict))
                c.backward = false;
            // A verb of the wrong voice (始まる for komenci) is kept, but never as confirmed.
            if (c.wrongVoice) c.inverse = c.french = c.backward = false;
            ranked.push_back(&c);
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const Candidate* a, const Candidate* b) { return a->score() > b->score(); });

        BuiltEntry built{word, {}, ranked.front()->confirmations() > 0};
        const std::size_t wanted = built.confirmed ? 3 : 2;
        std::vector<std::string> chosen;
        std::vector<std::string>
            spellings;  // without the middle dot: アップルソース and アップル・ソース are one
        std::vector<const EdictEntry*> entries;
        for (const auto* c : ranked) {
            if (chosen.size() == wanted || (built.confirmed && c->confirmations() == 0)) break;
            auto spelling = withoutMiddleDots(c->form);
            if (std::find(spellings.begin(), spellings.end(), spelling) != spellings.end()) continue;
            if (c->entry && std::find(entries.begin(), entries.end(), c->entry) != entries.end()) continue;
            chosen.push_back(c->form);
            spellings.push_back(std::move(spelling));
            if (c->entry) entries.push_back(c->entry);
        }
        if (!built.confirmed) built.gloss = std::string(unconfirmedMark) + " ";
        for (std::size_t i = 0; i < chosen.size(); ++i) built.gloss += (i ? ", " : "") + chosen[i];
        ++counts.entries;
        if (built.confirmed) {
            ++counts.confirmed;
            counts.byInverse += ranked.front()->inverse;
            counts.byFrench += ranked.front()->french;
            counts.byBackward += ranked.front()->backward;
        }
        return built;
    }

  private:
    enum class Voice { Unknown, Transitive, Intransitive };

    // Esperanto marks it: -iĝi is intransitive, -igi transitive; a root that also takes -iĝi is transitive
    // in its plain verb (komenci, komenciĝi), one that takes -igi intransitive (daŭri, daŭrigi); one that
    // takes both tells nothing.
    Voice voiceOf(const std::string& verb) const {
        if (verb.ends_with("iĝi")) return Voice::Intransitive;
        if (verb.ends_with("igi")) return Voice::Transitive;
        const auto root = verb.substr(0, verb.size() - 1);
        const bool takesIgxi = esperantoWords_.count(root + "iĝi") > 0;
        const bool takesIgi = esperantoWords_.count(root + "igi") > 0;
        if (takesIgxi == takesIgi) return Voice::Unknown;  // sidi: both sidiĝi and sidigi
        return takesIgxi ? Voice::Transitive : Voice::Intransitive;
    }

    // The gloss as the English side knows it: a plural neither has is looked up in the singular.
    std::string knownForm(const std::string& key) const {
        if (byEnglish_.count(key) || byWikdict_.count(key) || key.size() < 4 || key.back() != 's') return key;
        for (const auto& [plural, singular] : std::array<std::pair<std::string_view, std::string_view>, 3>{
                 {{"ies", "y"}, {"es", ""}, {"s", ""}}}) {
            if (!key.ends_with(plural)) continue;
            auto candidate = key.substr(0, key.size() - plural.size()) + std::string(singular);
            if (byEnglish_.count(candidate) || byWikdict_.count(candidate)) return candidate;
        }
        return key;
    }

    bool reachedThroughFrench(const Candidate& c, const std::vector<std::string>& frenchWords) const {
        for (const auto& french : frenchWords) {
            const auto it = frenchToJapanese_.find(frenchKey(french));
            if (it == frenchToJapanese_.end()) continue;
            if (it->second.count(c.form)) return true;
            if (!c.entry) continue;
            for (const auto& form : c.entry->kanji) {
                if (it->second.count(form)) return true;
            }
            for (const auto& form : c.entry->kana) {
                if (it->second.count(form)) return true;
            }
        }
        return false;
    }

    // The Japanese word's own first meaning leads back to the word's first English gloss.
    bool translatesBack(const Candidate& c, const std::vector<std::string>& keys) const {
        if (!c.entry || keys.empty()) return false;
        const auto& meaning = firstMeaning_[static_cast<std::size_t>(c.entry - data_.edict.data())];
        return !meaning.empty() && meaning == keys.front();
    }

    const SourceData& data_;
    std::unordered_map<std::string, std::vector<EdictHit>> byEnglish_;
    std::vector<std::string> firstMeaning_;
    std::unordered_set<std::string>
        esperantoWords_;  // per EDICT entry: its first gloss unless qualified, as a key
    std::unordered_multimap<std::string, std::uint32_t> byForm_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> byWikdict_;
    std::unordered_map<std::string, std::unordered_set<std::string>> frenchToJapanese_;
};

}  // namespace

std::vector<BuiltEntry> buildEntries(const SourceData& data, BuildCounts& counts,
                                     const std::function<void(std::size_t, std::size_t)>& progress) {
    // ESPDIC may give one word several articles: their glosses are read as one list.
    std::vector<std::string> order;
    std::unordered_map<std::string, std::vector<std::string>> glosses;
    for (const auto& entry : data.espdic) {
        auto [it, fresh] = glosses.try_emplace(entry.word);
        if (fresh) order.push_back(entry.word);
        it->second.insert(it->second.end(), entry.english.begin(), entry.english.end());
    }
    const Builder builder(data);
    std::vector<BuiltEntry> built;
    built.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& word = order[i];
        if (progress && i % 4096 == 0) progress(i, order.size());
        if (auto entry = builder.build(word, glosses[word], counts)) built.push_back(std::move(*entry));
    }
    counts.derived = deriveFromSiblings(order, built);
    counts.derived += deriveFromAffixes(order, built);
    counts.derived += deriveCompounds(order, built);
    counts.entries += counts.derived;
    if (progress) progress(order.size(), order.size());
    return built;
}

}  // namespace mkdict
