#include "mirta7/transcription/kanji_number.h"

#include <algorithm>
#include <array>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"

namespace mirta7 {
namespace {

constexpr std::array<std::u16string_view, 10> kKanjiNumerals = {u"０", u"一", u"二", u"三", u"四",
                                                                u"五", u"六", u"七", u"八", u"九"};

// Unit of each place of a number of up to five digits, and whether a "0" or "1" there is written.
struct KanjiPlace {
    std::u16string_view unit;
    bool writesZero;  // "０千": the thousands and ten-thousands keep a zero digit with its unit
    bool writesOne;   // "一千" but "百", "十"
};
constexpr std::array<KanjiPlace, 5> kKanjiPlaces = {{
    {u"", false, true},
    {u"十", false, false},
    {u"百", false, false},
    {u"千", true, true},
    {u"万", true, true},
}};
constexpr std::u16string_view kKanjiZero = u"零";

}  // namespace

std::u16string kanjiDigit(char16_t c) {
    const std::u16string plain = common::narrow(std::u16string_view(&c, 1));
    if (plain.size() != 1 || !isAsciiDigit(plain[0])) return {};
    return std::u16string(kKanjiNumerals[plain[0] - u'0']);
}

std::u16string kanjiNumber(std::u16string_view digits) {
    if (digits.size() > kKanjiPlaces.size() || digits.empty()) return std::u16string(digits);
    const std::u16string plain = common::narrow(digits);
    if (plain.size() != digits.size() || !std::all_of(plain.begin(), plain.end(), isAsciiDigit)) {
        return std::u16string(digits);
    }
    if (std::all_of(plain.begin(), plain.end(), [](char16_t c) { return c == u'0'; })) {
        return std::u16string(kKanjiZero);
    }
    std::u16string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char16_t digit = plain[i];
        const KanjiPlace& place = kKanjiPlaces[plain.size() - 1 - i];
        if (digit == u'0' && !place.writesZero) continue;
        if (digit != u'1' || place.writesOne) out += kKanjiNumerals[digit - u'0'];
        out += place.unit;
    }
    return out;
}

}  // namespace mirta7
