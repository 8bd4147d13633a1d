#include "yomitori/mecab_reading.h"

#include <mecab.h>

#include <algorithm>
#include <optional>

#include "common/lcmap.h"
#include "common/utf.h"

namespace yomitori {
namespace {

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

}  // namespace

std::unique_ptr<ReadingService> openMecabReading(std::string& error) {
    std::unique_ptr<MeCab::Model, ModelDeleter> model(MeCab::createModel(""));
    if (!model) {
        error = MeCab::getLastError();
        return nullptr;
    }
    const MeCab::DictionaryInfo* info = model->dictionary_info();
    if (!info || !info->charset || !isUtf8Charset(info->charset)) {
        error = "the MeCab system dictionary is not in UTF-8";
        return nullptr;
    }
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger(model->createTagger());
    std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice(model->createLattice());
    if (!tagger || !lattice) {
        error = MeCab::getLastError();
        return nullptr;
    }
    return std::make_unique<MecabReading>(std::move(model), std::move(tagger), std::move(lattice));
}

std::u16string assembleReading(std::string_view text, const std::vector<Morpheme>& morphemes) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (const Morpheme& m : morphemes) {
        if (m.offset < done || m.offset + m.length > text.size()) continue;  // not a piece of this text
        out += common::fromUtf8(text.substr(done, m.offset - done));
        const std::string reading = readingField(m.features);
        if (reading.empty()) {
            out += common::fromUtf8(text.substr(m.offset, m.length));
        } else {
            out += *common::mapText(common::fromUtf8(reading), common::kMapHiragana);
        }
        done = m.offset + m.length;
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
