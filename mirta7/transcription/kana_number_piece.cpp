#include "mirta7/transcription/kana_number_piece.h"

#include <algorithm>
#include <array>

#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/read_number.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kNumberChars = u"0123456789.,-";
constexpr char16_t kMinus = u'-';

// Names for a number with a "-" in it, read one character at a time.
struct Name {
    char16_t c;
    std::u16string_view name;
};
constexpr std::array<Name, 13> kDigitNames = {{
    {u'0', u"zero"},
    {u'1', u"icxi"},
    {u'2', u"ni"},
    {u'3', u"san"},
    {u'4', u"yon"},
    {u'5', u"go"},
    {u'6', u"roku"},
    {u'7', u"nana"},
    {u'8', u"hacxi"},
    {u'9', u"kju"},
    {u'-', u"mainasu"},
    {u',', u"konma"},
    {u'.', u"ten "},
}};
constexpr std::u16string_view kFinalPointName = u" ";
constexpr std::u16string_view kNameEnd = u", ";

std::u16string oneByOne(std::u16string_view number) {
    std::u16string out;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char16_t c = number[i];
        if (c == u'.' && i + 1 == number.size()) {
            out += kFinalPointName;
        } else {
            const auto* name =
                std::find_if(kDigitNames.begin(), kDigitNames.end(), [c](const Name& n) { return n.c == c; });
            if (name != kDigitNames.end()) out += name->name;
        }
        out += kNameEnd;
    }
    return out;
}

}  // namespace

std::u16string japaneseNumber(std::u16string_view number) {
    if (!number.empty() && number.back() == kMinus) number.remove_suffix(1);
    if (number.find(kMinus) != std::u16string_view::npos) return oneByOne(number);
    const auto point = number.find(u'.');
    if (point == std::u16string_view::npos) return readNumber(number);
    // A "." that ends the number is a full stop, read as a pause after it; any other "." is a decimal
    // point, and the number is read one character at a time.
    if (point + 1 == number.size()) {
        return readNumber(number.substr(0, point)) + std::u16string(kFinalPointName);
    }
    return oneByOne(number);
}

std::size_t KanaNumberReader::read(std::size_t pos, char16_t lastNonBlank, std::u16string& out) {
    const std::size_t next = std::min(text_.find_first_not_of(kNumberChars, pos + 1), text_.size());
    const std::u16string_view number = text_.substr(pos, next - pos);
    // The character right after the number is passed over: it is often a counter's punctuation.
    if (japaneseFrom(next + 1)) {
        out += japaneseNumber(number);
    } else if (!out.empty() && isAboveZ(lastNonBlank)) {
        out += u", ";
        out += japaneseNumber(number);
    } else {
        out += number;
    }
    return next;
}

// Whether the first Latin-range or above-"z" character from a position on lies above "z". Positions are
// asked in increasing order; the answer found last is kept, so that a text of many numbers with nothing
// but digits and punctuation between them is still read once.
bool KanaNumberReader::japaneseFrom(std::size_t pos) {
    if (!scanned_ || pos > found_) {
        scanned_ = true;
        found_ = pos;
        while (found_ < text_.size() && text_[found_] < u'A') ++found_;
    }
    return found_ < text_.size() && isAboveZ(text_[found_]);
}

}  // namespace mirta7
