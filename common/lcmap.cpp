#include "common/lcmap.h"

#include <array>

namespace common {
namespace {

constexpr char16_t kHalfWidthFirst = 0xFF61;  // "｡"
constexpr char16_t kVoicedMark = 0xFF9E;      // "ﾞ"
constexpr char16_t kSemiVoicedMark = 0xFF9F;  // "ﾟ"

/// Full-width forms of U+FF61 to U+FF9F, in code order.
constexpr std::array<char16_t, 0x3F> kHalfWidthKana = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜',
};

/// Kana that take a voicing mark, with the one character they make (0: none). Only the joined forms
/// of the Japanese code page are made, so "ﾜﾞ" stays two characters.
struct Voicing {
    char16_t plain;
    char16_t voiced;
    char16_t semiVoiced;
};
constexpr std::array<Voicing, 21> kVoicing = {{
    {u'ウ', u'ヴ', 0},     {u'カ', u'ガ', 0},     {u'キ', u'ギ', 0},     {u'ク', u'グ', 0},
    {u'ケ', u'ゲ', 0},     {u'コ', u'ゴ', 0},     {u'サ', u'ザ', 0},     {u'シ', u'ジ', 0},
    {u'ス', u'ズ', 0},     {u'セ', u'ゼ', 0},     {u'ソ', u'ゾ', 0},     {u'タ', u'ダ', 0},
    {u'チ', u'ヂ', 0},     {u'ツ', u'ヅ', 0},     {u'テ', u'デ', 0},     {u'ト', u'ド', 0},
    {u'ハ', u'バ', u'パ'}, {u'ヒ', u'ビ', u'ピ'}, {u'フ', u'ブ', u'プ'}, {u'ヘ', u'ベ', u'ペ'},
    {u'ホ', u'ボ', u'ポ'},
}};

/// Half-width form of each character of U+3000 to U+30FF: a base and an optional voicing mark (0: none).
struct NarrowForm {
    char16_t base = 0;
    char16_t mark = 0;
};
constexpr std::array<NarrowForm, 0x100> kNarrowKana = [] {
    std::array<NarrowForm, 0x100> table{};
    for (std::size_t i = 0; i < kHalfWidthKana.size(); ++i) {
        table[kHalfWidthKana[i] - 0x3000] = {static_cast<char16_t>(kHalfWidthFirst + i), 0};
    }
    for (const Voicing& v : kVoicing) {
        const char16_t base = table[v.plain - 0x3000].base;
        table[v.voiced - 0x3000] = {base, kVoicedMark};
        if (v.semiVoiced != 0) table[v.semiVoiced - 0x3000] = {base, kSemiVoicedMark};
    }
    return table;
}();

char16_t joinVoicing(char16_t kana, char16_t mark) {
    for (const Voicing& v : kVoicing) {
        if (v.plain == kana) return mark == kVoicedMark ? v.voiced : v.semiVoiced;
    }
    return 0;
}

/// Runs of letters whose small forms lie a fixed distance above their capitals.
struct CaseRange {
    char16_t firstCapital;
    char16_t lastCapital;
    char16_t distance;
};
constexpr std::array<CaseRange, 10> kCaseRanges = {{
    {u'A', u'Z', 0x20},      // ASCII
    {0x00C0, 0x00D6, 0x20},  // Latin-1 (the multiplication sign lies between)
    {0x00D8, 0x00DE, 0x20},
    {0x0391, 0x03A1, 0x20},  // Greek (U+03A2 is unassigned)
    {0x03A3, 0x03AB, 0x20},
    {0x0400, 0x040F, 0x50},  // Cyrillic
    {0x0410, 0x042F, 0x20},
    {0x2160, 0x216F, 0x10},  // Roman numerals
    {0x24B6, 0x24CF, 0x1A},  // circled letters
    {u'Ａ', u'Ｚ', 0x20},    // full-width Latin
}};

char16_t toLower(char16_t c) {
    for (const CaseRange& r : kCaseRanges) {
        if (c >= r.firstCapital && c <= r.lastCapital) return static_cast<char16_t>(c + r.distance);
    }
    return c;
}

char16_t toUpper(char16_t c) {
    for (const CaseRange& r : kCaseRanges) {
        if (c >= r.firstCapital + r.distance && c <= r.lastCapital + r.distance) {
            return static_cast<char16_t>(c - r.distance);
        }
    }
    return c;
}

constexpr char16_t kKanaDistance = u'ア' - u'あ';

char16_t toKatakana(char16_t c) {
    if ((c >= u'ぁ' && c <= 0x3096) || c == u'ゝ' || c == u'ゞ')
        return static_cast<char16_t>(c + kKanaDistance);
    return c;
}

// "ヴ", "ヵ" and "ヶ" stay: their hiragana are not in the Japanese code page.
char16_t toHiragana(char16_t c) {
    if ((c >= u'ァ' && c <= u'ン') || c == u'ヽ' || c == u'ヾ')
        return static_cast<char16_t>(c - kKanaDistance);
    return c;
}

template <typename Map>
void mapEach(std::u16string& text, Map map) {
    for (char16_t& c : text) c = map(c);
}

constexpr std::uint32_t kAllFlags =
    kMapLowerCase | kMapUpperCase | kMapHiragana | kMapKatakana | kMapHalfWidth | kMapFullWidth;

bool isRejected(std::uint32_t flags) {
    const auto both = [flags](std::uint32_t a, std::uint32_t b) { return (flags & a) && (flags & b); };
    return (flags & ~kAllFlags) != 0 || both(kMapHiragana, kMapKatakana) ||
           both(kMapFullWidth, kMapHalfWidth) || both(kMapLowerCase, kMapUpperCase) ||
           both(kMapHiragana, kMapHalfWidth);
}

}  // namespace

std::optional<std::u16string> mapText(std::u16string_view text, std::uint32_t flags) {
    if (isRejected(flags)) return std::nullopt;
    // Width first when widening, so that "ｶﾞ" is joined before it turns into hiragana; kana first when
    // narrowing, so that hiragana reach their half-width katakana.
    std::u16string out = (flags & kMapFullWidth) ? fullWidth(text) : std::u16string(text);
    if (flags & kMapHiragana) mapEach(out, toHiragana);
    if (flags & kMapKatakana) mapEach(out, toKatakana);
    if (flags & kMapHalfWidth) out = narrow(out);
    if (flags & kMapLowerCase) mapEach(out, toLower);
    if (flags & kMapUpperCase) mapEach(out, toUpper);
    return out;
}

std::u16string fullWidth(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ') {
            out += u'\u3000';
        } else if (c >= 0x21 && c <= 0x7E) {
            out += static_cast<char16_t>(c - 0x21 + 0xFF01);
        } else if (c >= kHalfWidthFirst && c <= kSemiVoicedMark) {
            const char16_t kana = kHalfWidthKana[c - kHalfWidthFirst];
            const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
            const char16_t joined =
                (next == kVoicedMark || next == kSemiVoicedMark) ? joinVoicing(kana, next) : char16_t{0};
            if (joined != 0) {
                out += joined;
                ++i;
            } else {
                out += kana;
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::u16string narrow(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\u3000') {
            out += u' ';
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out += static_cast<char16_t>(c - 0xFF01 + 0x21);
        } else if (c >= 0x3000 && c <= 0x30FF && kNarrowKana[c - 0x3000].base != 0) {
            const NarrowForm& form = kNarrowKana[c - 0x3000];
            out += form.base;
            if (form.mark != 0) out += form.mark;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace common
