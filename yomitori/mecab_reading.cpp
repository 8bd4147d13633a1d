#include "yomitori/mecab_reading.h"

#include <mecab.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <optional>

#include "common/lcmap.h"
#include "common/utf.h"
#include "yomitori/kanji.h"

namespace yomitori {
namespace {

// Where installed dictionaries are looked for, and the names of the IPADIC family in UTF-8; one that is
// not UTF-8 or reads differently is passed over.
constexpr std::array<std::string_view, 5> kDictionaryBases = {
    "/var/lib/mecab/dic", "/usr/lib/x86_64-linux-gnu/mecab/dic", "/usr/lib/mecab/dic", "/usr/lib64/mecab/dic",
    "/usr/local/lib/mecab/dic"};
constexpr std::array<std::string_view, 4> kIpadicFamily = {"ipadic-utf8", "naist-jdic", "naist-jdic-utf8",
                                                           "ipadic"};

// A dictionary serves when it reads this word as IPADIC does.
constexpr std::u16string_view kProbeWord = u"漢字";
constexpr std::u16string_view kProbeReading = u"かんじ";

constexpr char16_t kRepetitionMark = u'々';

constexpr std::size_t kReadingFieldIndex =
    7;  // IPADIC: part of speech x4, conjugation x2, base form, reading

struct ModelDeleter {
    void operator()(MeCab::Model* model) const { MeCab::deleteModel(model); }
};
struct TaggerDeleter {
    void operator()(MeCab::Tagger* tagger) const { MeCab::deleteTagger(tagger); }
};
struct LatticeDeleter {
    void operator()(MeCab::Lattice* lattice) const { MeCab::deleteLattice(lattice); }
};

bool isUtf8Charset(std::string_view charset) {
    std::string lower;
    for (const char c : charset) {
        if (c != '-' && c != '_') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return lower == "utf8";
}

bool isRepetitionMarks(std::u16string_view text) {
    return !text.empty() && text.find_first_not_of(kRepetitionMark) == std::u16string_view::npos;
}

std::size_t kanjiCount(std::u16string_view text) {
    std::size_t count = 0;
    for (const char16_t c : text) count += isKanjiCharacter(c) ? 1 : 0;
    return count;
}

/// The last word read that ends in kanji, which the repetition marks right after it repeat: the marks
/// after a word of n kanji repeat its reading once for up to n marks (中々 なかなか, 部分々々 ぶぶんぶぶん).
struct RepeatedWord {
    std::u16string reading;  ///< empty when the last morpheme was no such word
    std::size_t kanji = 0;   ///< the word's kanji
    std::size_t marks = 0;   ///< marks after it so far
    std::size_t end = 0;     ///< where the last morpheme ended

    bool follows(std::size_t offset) const { return !reading.empty() && offset == end; }

    std::u16string repeat(std::size_t count) {
        std::u16string out;
        for (std::size_t i = 0; i < count; ++i, ++marks) {
            if (marks % kanji == 0) out += reading;
        }
        return out;
    }
};

/// MeCab's text for its last error, or a word of our own when it has none.
std::string mecabError() {
    const char* text = MeCab::getLastError();
    return text && *text ? text : "MeCab could not be started";
}

class MecabReading final : public ReadingService {
  public:
    MecabReading(std::unique_ptr<MeCab::Model, ModelDeleter> model,
                 std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger,
                 std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice)
        : model_(std::move(model)), tagger_(std::move(tagger)), lattice_(std::move(lattice)) {}

    std::optional<std::u16string> reading(std::u16string_view text) override {
        // MeCab reads a text up to a zero character, so each stretch between them is analysed alone.
        std::u16string out;
        std::size_t start = 0;
        while (true) {
            const std::size_t zero = text.find(u'\0', start);
            const auto piece =
                readPiece(text.substr(start, zero == std::u16string_view::npos ? zero : zero - start));
            if (!piece) return std::nullopt;
            out += *piece;
            if (zero == std::u16string_view::npos) return out;
            out += u'\0';
            start = zero + 1;
        }
    }

  private:
    std::optional<std::u16string> readPiece(std::u16string_view text) {
        if (text.empty()) return std::u16string();
        const std::string utf8 = common::toUtf8(text);
        lattice_->set_sentence(utf8.data(), utf8.size());
        if (!tagger_->parse(lattice_.get())) return std::nullopt;
        morphemes_.clear();
        for (const MeCab::Node* node = lattice_->bos_node(); node; node = node->next) {
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
            morphemes_.push_back({static_cast<std::size_t>(node->surface - lattice_->sentence()),
                                  node->length,
                                  node->feature ? std::string_view(node->feature) : std::string_view()});
        }
        return assembleReading(utf8, morphemes_);
    }

    std::unique_ptr<MeCab::Model, ModelDeleter> model_;
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger_;
    std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice_;
    std::vector<Morpheme> morphemes_;
};

/// MeCab with the arguments after the program name (none: its default configuration), when its dictionary
/// is UTF-8 and gives readings where IPADIC has them.
std::unique_ptr<ReadingService> openDictionary(const std::vector<std::string>& arguments,
                                               std::string& error) {
    std::vector<char*> argv = {const_cast<char*>("mecab")};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    std::unique_ptr<MeCab::Model, ModelDeleter> model(
        MeCab::createModel(static_cast<int>(argv.size()), argv.data()));
    if (!model) {
        error = mecabError();
        return nullptr;
    }
    const MeCab::DictionaryInfo* info = model->dictionary_info();
    if (!info || !info->charset || !isUtf8Charset(info->charset)) {
        error = std::string("the MeCab dictionary ") + (info && info->filename ? info->filename : "") +
                " is not in UTF-8";
        return nullptr;
    }
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger(model->createTagger());
    std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice(model->createLattice());
    if (!tagger || !lattice) {
        error = mecabError();
        return nullptr;
    }
    auto reading = std::make_unique<MecabReading>(std::move(model), std::move(tagger), std::move(lattice));
    if (reading->reading(kProbeWord) != kProbeReading) {
        error =
            std::string("the MeCab dictionary ") + info->filename + " gives no readings where IPADIC does";
        return nullptr;
    }
    return reading;
}

}  // namespace

std::vector<std::string> fallbackDictionaryDirs() {
    std::vector<std::string> dirs;
    for (const std::string_view base : kDictionaryBases) {
        for (const std::string_view name : kIpadicFamily)
            dirs.push_back(std::string(base) + "/" + std::string(name));
    }
    return dirs;
}

std::unique_ptr<ReadingService> openMecabReading(std::string& error,
                                                 const std::vector<std::string>& fallbackDirs) {
    auto reading = openDictionary({}, error);
    if (reading) return reading;
    for (const std::string& dir : fallbackDirs) {
        struct stat status {};
        if (::stat((dir + "/sys.dic").c_str(), &status) != 0) continue;
        // Without the user's configuration, which named the dictionary that did not serve.
        std::string ignored;
        if ((reading = openDictionary({"-r", "/dev/null", "-d", dir}, ignored))) return reading;
    }
    return nullptr;
}

std::u16string assembleReading(std::string_view text, const std::vector<Morpheme>& morphemes) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t done = 0;
    RepeatedWord word;
    for (const Morpheme& m : morphemes) {
        if (m.offset < done || m.offset + m.length > text.size()) continue;  // not a piece of this text
        out += common::fromUtf8(text.substr(done, m.offset - done));
        const std::u16string surface = common::fromUtf8(text.substr(m.offset, m.length));
        std::u16string reading = common::fromUtf8(readingField(m.features));
        if (isRepetitionMarks(surface) && (reading.empty() || reading == surface) && word.follows(m.offset)) {
            reading = word.repeat(surface.size());
        } else if (!reading.empty()) {
            reading = *common::mapText(reading, common::kMapHiragana);
            word = holdsKanji(surface) && !holdsKanji(reading) && isKanjiCharacter(surface.back())
                       ? RepeatedWord{reading, kanjiCount(surface)}
                       : RepeatedWord{};
        } else {
            reading = surface;
            word = {};
        }
        out += reading;
        done = m.offset + m.length;
        word.end = done;
    }
    out += common::fromUtf8(text.substr(done));
    return out;
}

std::string readingField(std::string_view features) {
    std::size_t i = 0;
    for (std::size_t index = 0; index < kReadingFieldIndex; ++index) {
        // Skip one field; a quoted one may hold commas, a doubled quote standing for one quote.
        if (i < features.size() && features[i] == '"') {
            for (++i; i < features.size(); ++i) {
                if (features[i] == '"' && (i + 1 >= features.size() || features[++i] != '"')) break;
            }
        }
        i = features.find(',', i);
        if (i == std::string_view::npos) return {};
        ++i;
    }
    std::string field;
    if (i < features.size() && features[i] == '"') {
        for (++i; i < features.size(); ++i) {
            if (features[i] == '"') {
                if (i + 1 >= features.size() || features[i + 1] != '"') break;
                ++i;
            }
            field += features[i];
        }
    } else {
        field = features.substr(i, std::min(features.find(',', i), features.size()) - i);
    }
    return field == "*" ? std::string() : field;
}

}  // namespace yomitori
