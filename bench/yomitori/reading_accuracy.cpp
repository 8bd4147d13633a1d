// How often the readings of EDICT headwords come out as EDICT gives them: MeCab alone, KAKASI alone, the
// chain yomitori uses (KAKASI for the kanji runs MeCab leaves), and the other way of combining the two
// that was weighed (KAKASI for the whole text whenever MeCab leaves a kanji). Readings are compared in
// hiragana; a headword counts as read when its reading equals EDICT's.
//
//   yomitori_reading_accuracy [EDICT file, EUC-JP; default /usr/share/edict/edict]

#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/lcmap.h"
#include "common/utf.h"
#include "yomitori/kakasi_reading.h"
#include "yomitori/kanji.h"
#include "yomitori/mecab_reading.h"
#include "yomitori/reading_chain.h"

namespace {

using yomitori::ReadingService;

struct Entry {
    std::u16string headword;
    std::u16string reading;
};

std::string eucJpToUtf8(std::string eucJp) {
    iconv_t cd = ::iconv_open("UTF-8", "EUC-JP");
    std::string utf8(eucJp.size() * 2, '\0');
    char* inPtr = eucJp.data();
    char* outPtr = utf8.data();
    std::size_t inLeft = eucJp.size(), outLeft = utf8.size();
    while (inLeft > 0 && ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        ++inPtr;  // a byte iconv refuses is skipped; it lies in no line we keep
        --inLeft;
    }
    ::iconv_close(cd);
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

/// The lines "headword [reading] /…/" whose headword holds a kanji and fits in CP932.
std::vector<Entry> loadEdict(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string utf8 =
        eucJpToUtf8(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string::npos) end = utf8.size();
        const std::string_view line = std::string_view(utf8).substr(start, end - start);
        start = end + 1;
        const std::size_t open = line.find(" [");
        const std::size_t close = line.find("] /");
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) continue;
        const std::u16string headword = common::fromUtf8(line.substr(0, open));
        if (!yomitori::holdsKanji(headword) || common::encodeCp932(headword).find('?') != std::string::npos)
            continue;
        entries.push_back({headword, common::fromUtf8(line.substr(open + 2, close - open - 2))});
    }
    return entries;
}

std::u16string hiragana(const std::u16string& text) {
    return common::mapText(text, common::kMapHiragana).value_or(text);
}

struct Tally {
    const char* name;
    std::size_t exact = 0;
    std::size_t kanjiLeft = 0;

    void count(const Entry& entry, const std::optional<std::u16string>& reading) {
        const std::u16string read = reading ? *reading : entry.headword;
        exact += hiragana(read) == hiragana(entry.reading) ? 1 : 0;
        kanjiLeft += yomitori::holdsKanji(read) ? 1 : 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "/usr/share/edict/edict";
    const std::vector<Entry> entries = loadEdict(path);
    if (entries.empty()) {
        std::fprintf(stderr, "no headwords with kanji in %s (Debian package edict)\n", path.c_str());
        return 1;
    }
    std::string error;
    std::unique_ptr<ReadingService> mecab = yomitori::openMecabReading(error);
    if (!mecab) {
        std::fprintf(stderr, "MeCab: %s\n", error.c_str());
        return 1;
    }
    // Alone, each source reads every headword; then the chain and the whole-text variant on the same
    // answers, so KAKASI is asked once per text.
    Tally mecabAlone{"MeCab alone"}, kakasiAlone{"KAKASI alone"},
        chain{"chain: KAKASI for the runs MeCab leaves"},
        whole{"KAKASI for the whole text when MeCab leaves kanji"};
    std::vector<std::optional<std::u16string>> mecabReadings;
    for (const Entry& e : entries) mecabReadings.push_back(mecab->reading(e.headword));
    {
        std::unique_ptr<ReadingService> kakasi = yomitori::openKakasiReading();
        if (!kakasi) {
            std::fprintf(stderr, "KAKASI cannot be opened\n");
            return 1;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto read = kakasi->reading(entries[i].headword);
            kakasiAlone.count(entries[i], read);
            const bool mecabLeft = !mecabReadings[i] || yomitori::holdsKanji(*mecabReadings[i]);
            const bool kakasiRead = read && !read->empty() && !yomitori::holdsKanji(*read);
            whole.count(entries[i], mecabLeft && kakasiRead ? read : mecabReadings[i]);
            mecabAlone.count(entries[i], mecabReadings[i]);
        }
    }
    std::unique_ptr<ReadingService> chained =
        yomitori::chainReadings(std::move(mecab), yomitori::openKakasiReading);
    for (const Entry& e : entries) chain.count(e, chained->reading(e.headword));

    std::printf("%zu EDICT headwords with kanji (%s)\n", entries.size(), path.c_str());
    std::printf("%-52s %8s %8s %10s\n", "", "exact", "%", "kanji left");
    for (const Tally* t : {&mecabAlone, &kakasiAlone, &chain, &whole}) {
        std::printf("%-52s %8zu %7.2f%% %10zu\n", t->name, t->exact, 100.0 * t->exact / entries.size(),
                    t->kanjiLeft);
    }
    return 0;
}
