#include "mirta7/dictionary/gloss_key.h"

#include <array>
#include <memory>

#include "common/lcmap.h"

namespace mirta7 {
namespace {

constexpr std::uint32_t kNarrowKatakanaFlags = common::kMapKatakana | common::kMapHalfWidth;
constexpr std::u16string_view kOpeningBrackets = u"({[（《【";
constexpr std::u16string_view kClosingBrackets = u"}])）》】";

/// What the key makes of each single code unit: a bracket, or its toNarrowKatakana form without spaces.
/// The mapping works unit by unit, so a text maps to the concatenation of these forms, and the keys of
/// the whole store are made from this table in one pass.
class GlossKeyTable {
  public:
    enum Kind : char16_t { kText, kOpening, kClosing };

    GlossKeyTable() {
        for (std::size_t c = 0; c < units_.size(); ++c) {
            const char16_t unit = static_cast<char16_t>(c);
            Unit& entry = units_[c];
            for (const char16_t mapped : toNarrowKatakana(std::u16string_view(&unit, 1))) {
                if (mapped != u' ' && entry.length < 2) entry.form[entry.length++] = mapped;
            }
        }
        for (const char16_t c : kOpeningBrackets) units_[c].kind = kOpening;
        for (const char16_t c : kClosingBrackets) units_[c].kind = kClosing;
    }

    Kind kind(char16_t c) const { return units_[c].kind; }
    void appendForm(char16_t c, std::u16string& out) const { out.append(units_[c].form, units_[c].length); }

  private:
    struct Unit {
        char16_t form[2] = {};  // a voiced kana narrows to two units
        char16_t length = 0;
        Kind kind = kText;
    };
    std::array<Unit, 0x10000> units_{};
};

const GlossKeyTable& glossKeyTable() {
    static const auto table = std::make_unique<const GlossKeyTable>();
    return *table;
}

}  // namespace

std::u16string toNarrowKatakana(std::u16string_view text) {
    // Katakana with half width is a combination the mapping always accepts.
    return common::mapText(text, kNarrowKatakanaFlags).value_or(std::u16string(text));
}

void appendGlossKey(std::u16string_view gloss, std::u16string& out) {
    const GlossKeyTable& table = glossKeyTable();
    out += u';';
    bool outside = true;
    for (const char16_t c : gloss) {
        switch (table.kind(c)) {
            case GlossKeyTable::kOpening:
                outside = false;
                break;
            case GlossKeyTable::kClosing:
                outside = true;
                break;
            case GlossKeyTable::kText:
                if (outside) table.appendForm(c == u',' ? u';' : c, out);
                break;
        }
    }
    out += u';';
}

std::u16string getkana(std::u16string_view gloss) {
    std::u16string key;
    appendGlossKey(gloss, key);
    return key;
}

}  // namespace mirta7
