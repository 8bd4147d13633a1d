/*
 * Reads all source dictionaries for the builder into one SourceData. loadSources first checks that
 * every source file exists and that lt-proc can be run. It then parses the FreeDict and EDICT
 * files one after another. Each Apertium lookup starts on its own thread as soon as the entries it
 * needs are parsed, and the results are joined at the end. The lookup threads read members of data
 * while the main thread fills other members. So data.espdic, data.frenchJapanese and
 * data.japaneseFrench must not change once their lookup has started.
 */
#include "mkdict/sources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <unordered_set>

#include "mkdict/apertium.h"
#include "mkdict/esperanto.h"
#include "mkdict/text.h"

namespace mkdict {

namespace {

// This is plain concatenation. An empty root leaves the absolute system path unchanged. A root of
// "/tmp/t" gives "/tmp/t/usr/share/dictd/…".
std::string pathOf(const std::string& root, const SourceFile& file) { return root + std::string(file.path); }

// On failure, the package name is added to the message, for example "… (package
// dict-freedict-epo-eng)".
bool readFreedict(const std::string& root, const SourceFile& index, const SourceFile& body,
                  std::vector<DictdArticle>& articles, std::string& error) {
    if (!readDictd(pathOf(root, index), pathOf(root, body), articles, error)) {
        error += " (package " + std::string(index.package) + ")";
        return false;
    }
    return true;
}

// Apertium tags to ask the Esperanto–English dictionary with, by the word's ending.
std::vector<std::string_view> englishTagsFor(EoClass eo) {
    switch (eo) {
        case EoClass::Noun:
            return {"<n>"};
        case EoClass::Adjective:
            return {"<adj>"};
        case EoClass::Verb:
            return {"<vblex>"};
        case EoClass::Adverb:
            return {"<adv>", "<preadv>"};
        case EoClass::Other:
            return {"<pr>", "<cnjcoo>", "<cnjsub>", "<cnjadv>", "<adv>", "<prn>", "<det>", "<ij>", "<num>"};
    }
    // This is reached only for a value outside the listed enumerators, which gets no queries.
    return {};
}

// French words are asked with every word class they may have; the dictionary answers for the right one.
constexpr std::array<std::string_view, 6> frenchTags{"<n><m>", "<n><f>", "<adj>", "<vblex>", "<adv>", "<pr>"};

using LemmaMap = std::unordered_map<std::string, std::vector<std::string>>;

// Both lookups run beside the reading of the other sources: each only reads what it is given.
struct Lookup {
    bool ok = false;
    std::string error;
    LemmaMap lemmas;
};

// Maps each Esperanto headword to the English lemmas Apertium gives for it. The lemmas are
// gathered across all of the word's tags in query order, and duplicates are kept.
Lookup lookUpEnglish(const std::string& ltProc, const std::string& bin,
                     const std::vector<EspdicEntry>& espdic) {
    Lookup result;
    std::vector<ApertiumQuery> queries;
    std::unordered_set<std::string> asked;
    for (const auto& entry : espdic) {
        // Headwords that contain a blank, or that isApertiumLemma rejects, are never queried.
        if (!isApertiumLemma(entry.word) || entry.word.find(' ') != std::string::npos) continue;
        // A headword listed more than once in ESPDIC is queried only once; insert reports false
        // for a repeat.
        if (!asked.insert(entry.word).second) continue;
        for (const auto tags : englishTagsFor(classOfEnding(entry.word)))
            queries.push_back({entry.word, std::string(tags)});
    }
    std::vector<std::vector<std::string>> answers;
    // The loops below read answers[i] for each query, so answers must hold one list per query, in
    // the same order.
    if (!lookUpBilingual(ltProc, bin, queries, answers, result.error)) return result;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        // operator[] makes an empty list for a word that got no answer under any tag. The erase
        // below removes those, so the map holds only translated words.
        auto& list = result.lemmas[queries[i].lemma];
        for (auto& lemma : answers[i]) list.push_back(std::move(lemma));
    }
    std::erase_if(result.lemmas, [](const auto& kv) { return kv.second.empty(); });
    result.ok = true;
    return result;
}

// This works in the reverse direction. It maps each Esperanto lemma that Apertium reaches to the
// French words that lead to it.
Lookup lookUpFrench(const std::string& ltProc, const std::string& bin,
                    const std::vector<WikdictEntry>& frenchJapanese,
                    const std::vector<JmdictFrenchEntry>& japaneseFrench) {
    Lookup result;
    std::unordered_set<std::string> french;
    // WikDict headwords are taken as written, including ones with blanks. Only the isApertiumLemma
    // check below filters them.
    for (const auto& entry : frenchJapanese) french.insert(entry.headword);
    for (const auto& entry : japaneseFrench) {
        for (const auto& word : entry.french) {
            // englishKey is applied to French glosses too. It lowercases ASCII letters only and
            // strips bracketed remarks. Glosses that still hold a blank are skipped.
            const auto key = englishKey(word).text;  // lower case, remarks out
            if (key.find(' ') == std::string::npos) french.insert(key);
        }
    }
    std::vector<ApertiumQuery> queries;
    // The set's iteration order is unspecified, so the order of French words within each list
    // depends on it.
    for (const auto& word : french) {
        if (!isApertiumLemma(word)) continue;
        for (const auto tags : frenchTags) queries.push_back({word, std::string(tags)});
    }
    std::vector<std::vector<std::string>> answers;
    if (!lookUpBilingual(ltProc, bin, queries, answers, result.error)) return result;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        for (const auto& esperanto : answers[i]) {
            auto& list = result.lemmas[esperanto];
            // The same French word can answer under several tags with the same Esperanto lemma. It
            // is listed once.
            if (std::find(list.begin(), list.end(), queries[i].lemma) == list.end())
                list.push_back(queries[i].lemma);
        }
    }
    result.ok = true;
    return result;
}

// A name containing a slash is checked as given. Otherwise every entry of PATH is tried, with
// "/usr/bin:/bin" used when PATH is unset. Empty entries are skipped rather than taken as the
// current folder. For example, "/a::/b" tries /a/lt-proc and then /b/lt-proc.
bool programOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/bin:/bin";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const auto dir = dirs.substr(0, colon);
        if (!dir.empty() && ::access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) return true;
        // The last entry has no colon after it, so the loop ends after trying it.
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace

bool loadSources(const std::string& root, const std::string& ltProc, SourceData& data,
                 const std::function<void(const std::string&)>& progress, std::string& error) {
    // Every file is checked before any is read, so a missing package is reported before any
    // parsing starts.
    for (const auto& file : sourceFiles) {
        std::error_code ec;
        if (!std::filesystem::exists(pathOf(root, file), ec)) {
            error = pathOf(root, file) + " is missing: install the Debian package " +
                    std::string(file.package) + " (apt-get install " + std::string(file.package) + ")";
            return false;
        }
    }
    if (!programOnPath(ltProc)) {
        error = ltProc + " is missing: install the Debian package " + std::string(ltProcPackage) +
                " (apt-get install " + std::string(ltProcPackage) + ")";
        return false;
    }

    std::vector<DictdArticle> articles;
    if (!readFreedict(root, espdicIndex, espdicBody, articles, error)) return false;
    data.espdic = parseEspdic(articles);
    progress("ESPDIC (Esperanto-English): " + std::to_string(data.espdic.size()) + " articles");
    const auto englishBin = pathOf(root, apertiumEoEn);
    // std::launch::async forces a separate thread. The lambda captures by reference, so ltProc,
    // englishBin and data.espdic must stay alive and unchanged until get() below.
    auto english =
        std::async(std::launch::async, [&] { return lookUpEnglish(ltProc, englishBin, data.espdic); });

    articles.clear();
    // An early return here still waits for the English lookup. The destructor of a future from
    // std::async blocks until its thread finishes.
    if (!readFreedict(root, fraJpnIndex, fraJpnBody, articles, error)) return false;
    data.frenchJapanese = parseWikdict(articles);
    progress("WikDict French-Japanese: " + std::to_string(data.frenchJapanese.size()) + " articles");

    articles.clear();
    if (!readFreedict(root, jpnFraIndex, jpnFraBody, articles, error)) return false;
    data.japaneseFrench = parseJmdictFrench(articles);
    progress("JMdict Japanese-French: " + std::to_string(data.japaneseFrench.size()) + " entries");
    const auto frenchBin = pathOf(root, apertiumFrEo);
    // This starts only after both French sources are parsed, because the lookup reads both.
    auto french = std::async(std::launch::async, [&] {
        return lookUpFrench(ltProc, frenchBin, data.frenchJapanese, data.japaneseFrench);
    });

    // While both lookups run, the main thread writes only data.edict and data.englishJapanese,
    // which the threads do not read.
    if (!readEdict(pathOf(root, edictFile), data.edict, error)) {
        error += " (package " + std::string(edictFile.package) + ")";
        return false;
    }
    progress("EDICT (Japanese-English): " + std::to_string(data.edict.size()) + " entries");

    articles.clear();
    if (!readFreedict(root, engJpnIndex, engJpnBody, articles, error)) return false;
    data.englishJapanese = parseWikdict(articles);
    progress("WikDict English-Japanese: " + std::to_string(data.englishJapanese.size()) + " articles");

    // get() joins the English thread. A lookup failure is reported with the Apertium package to
    // install.
    auto englishLemmas = english.get();
    if (!englishLemmas.ok) {
        error = englishLemmas.error + " (package " + std::string(apertiumEoEn.package) + ")";
        return false;
    }
    data.apertiumEnglish = std::move(englishLemmas.lemmas);
    progress("Apertium Esperanto-English: " + std::to_string(data.apertiumEnglish.size()) +
             " words translated");
    // The French lookup is joined second. Its error names the apertium-eo-fr package.
    auto frenchLemmas = french.get();
    if (!frenchLemmas.ok) {
        error = frenchLemmas.error + " (package " + std::string(apertiumFrEo.package) + ")";
        return false;
    }
    data.apertiumFrench = std::move(frenchLemmas.lemmas);
    progress("Apertium French-Esperanto: " + std::to_string(data.apertiumFrench.size()) +
             " Esperanto words reached");
    return true;
}

}  // namespace mkdict
