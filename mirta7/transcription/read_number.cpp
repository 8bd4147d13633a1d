#include "mirta7/transcription/read_number.h"

#include <algorithm>
#include <array>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"

namespace mirta7 {
namespace {

// Place words by place (0 = units); places 9 and 10 have none.
constexpr std::array<std::u16string_view, 11> kPlaceWords = {
    u"", u"zyu", u"hyaku", u"sen ", u"man", u"juu", u"hyaku ", u"sen", u"oku", u"", u""};

constexpr std::array<std::u16string_view, 10> kDigitWords = {u"",   u"icxi", u"ni",   u"san",   u"yonn",
                                                             u"go", u"roku", u"nana", u"hacxi", u"kju"};

// A digit that changes its words in one place ("3" in the hundreds reads "sanbjaku").
struct PlaceChange {
    char16_t digit;
    int place;
    std::u16string_view digitWord;
    std::u16string_view placeWord;
};
constexpr std::array<PlaceChange, 4> kPlaceChanges = {{
    {u'3', 2, u"san", u"bjaku"},
    {u'3', 3, u"san", u"zen"},
    {u'6', 2, u"roku", u"ppjaku"},
    {u'8', 2, u"", u"happjaku"},
}};

// "1" is only said in the units and the ten-thousands: "zyu", "hyaku", "sen " alone mean one of them.
constexpr std::array<int, 2> kPlacesSayingOne = {0, 4};

// Names for reading a digit string one character at a time.
constexpr std::array<std::u16string_view, 10> kDigitNames = {u"zero", u"icxi", u"ni",   u"san",   u"yon",
                                                             u"go",   u"roku", u"nana", u"hacxi", u"kju"};
struct SignName {
    char16_t sign;
    std::u16string_view name;
};
constexpr std::array<SignName, 3> kSignNames = {{{u'-', u"mainasu"}, {u'.', u"ten"}, {u':', u"semikoron"}}};

constexpr std::u16string_view kNumberEnd = u" ,";
constexpr std::size_t kPlaceCount = kPlaceWords.size();

// Longer numbers and strings with other signs have no place reading; they are read one character at a
// time, with a pause between: "icxi, ni, ten, go ,".
std::u16string readOneByOne(std::u16string_view digits) {
    std::u16string out;
    for (char16_t c : digits) {
        std::u16string_view name;
        if (isAsciiDigit(c)) {
            name = kDigitNames[c - u'0'];
        } else {
            const auto* sign = std::find_if(kSignNames.begin(), kSignNames.end(),
                                            [c](const SignName& s) { return s.sign == c; });
            if (sign == kSignNames.end()) continue;
            name = sign->name;
        }
        if (!out.empty()) out += u", ";
        out += name;
    }
    return out + std::u16string(kNumberEnd);
}

}  // namespace

std::u16string readNumber(std::u16string_view digits) {
    std::u16string plain = common::narrow(digits);
    std::erase(plain, u',');
    if (plain == u"0") return u"zero" + std::u16string(kNumberEnd);
    // Beyond the place table, or with a sign in it, a number is read one character at a time.
    if (plain.size() > kPlaceCount || !std::all_of(plain.begin(), plain.end(), isAsciiDigit)) {
        return readOneByOne(plain);
    }
    std::u16string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char16_t digit = plain[i];
        const int place = int(plain.size() - 1 - i);
        if (digit == u'0') continue;
        std::u16string_view digitWord = kDigitWords[digit - u'0'];
        std::u16string_view placeWord = kPlaceWords[place];
        if (digit == u'1' &&
            std::find(kPlacesSayingOne.begin(), kPlacesSayingOne.end(), place) == kPlacesSayingOne.end()) {
            digitWord = u"";
        }
        for (const PlaceChange& change : kPlaceChanges) {
            if (change.digit == digit && change.place == place) {
                digitWord = change.digitWord;
                placeWord = change.placeWord;
            }
        }
        out += digitWord;
        out += placeWord;
    }
    return out + std::u16string(kNumberEnd);
}

}  // namespace mirta7
