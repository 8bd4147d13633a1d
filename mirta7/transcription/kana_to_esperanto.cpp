#include "mirta7/transcription/kana_to_esperanto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kana_tables.h"
#include "mirta7/transcription/numbers.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kSeparator = u"========";  // a ruled line, not spoken
constexpr std::u16string_view kAsciiDigits = u"0123456789";
constexpr std::u16string_view kNumberChars = u"0123456789.,-";
constexpr char16_t kDoubling = u'ッ';
constexpr char16_t kProlonged = u'ー';
constexpr char16_t kQuestion = u'？';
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

bool isAsciiDigit(char16_t c) { return c >= kAsciiDigits.front() && c <= kAsciiDigits.back(); }

// How the scan takes each character, worked out once from the rules, the tables and the narrow mapping:
// copied as it stands (no rule or table takes it and narrowing leaves it), written in one fixed form (its
// spelling, or else its narrow form, when it begins no syllable and no rule looks at it), or through the
// full rules. So the long stretches of kanji and hiragana are copied, and punctuation costs one lookup.
class ScanTable {
  public:
    static constexpr std::uint16_t kCopied = 0;
    static constexpr std::uint16_t kByRules = 1;
    static constexpr std::uint16_t kFirstFixed = 2;

    static const ScanTable& get() {
        static const ScanTable table;
        return table;
    }

    std::uint16_t how(char16_t c) const { return how_[c]; }
    std::u16string_view fixedForm(std::uint16_t how) const { return fixed_[how - kFirstFixed]; }

  private:
    ScanTable() : how_(0x10000, kCopied) {
        for (std::size_t code = 0; code < how_.size(); ++code) {
            const char16_t c = static_cast<char16_t>(code);
            const bool ruled = isAsciiDigit(c) || c == kSeparator.front() || c == kMinus || c == kQuestion ||
                               c == kProlonged || c == u'`';
            const kana::Spelling single = kana::spell(c, 0);
            std::u16string form = single.length > 0 ? std::u16string(single.written)
                                                    : common::narrow(std::u16string_view(&c, 1));
            if (ruled || isSyllableStart(c)) {
                how_[code] = kByRules;
            } else if (single.length > 0 || form != std::u16string_view(&c, 1)) {
                how_[code] = static_cast<std::uint16_t>(kFirstFixed + fixed_.size());
                fixed_.push_back(std::move(form));
            }
        }
    }

    // Whether some small kana after the character makes a two-kana syllable.
    static bool isSyllableStart(char16_t c) {
        for (char16_t small : std::u16string_view(u"ァィゥェォャュョ")) {
            if (kana::spell(c, small).length == 2) return true;
        }
        return false;
    }

    std::vector<std::uint16_t> how_;
    std::vector<std::u16string> fixed_;
};

// The scan sees a grave accent as an apostrophe.
char16_t scanned(char16_t c) { return c == u'`' ? u'\'' : c; }

// In a text of both scripts, a comma pause goes between a Latin-letter word and the Japanese or digits
// that follow it: after a Latin-range character whose next significant character is not Latin.
// firstKind reads only up to that character, so the whole text is read about once. The pause never
// falls inside a syllable, a number or a ruled line, none of which holds a Latin-range character.
bool pauseBefore(std::u16string_view text, std::size_t pos) {
    return pos > 0 && isLatinRange(text[pos - 1]) && firstKind(text.substr(pos)) == 1;
}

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

// A number read in Japanese.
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

// Whether the first Latin-range or above-"z" character from a position on lies above "z". Positions are
// asked in increasing order; the answer found last is kept, so that a text of many numbers with nothing
// but digits and punctuation between them is still read once.
class ScriptAhead {
  public:
    explicit ScriptAhead(std::u16string_view text) : text_(text) {}

    bool japaneseFrom(std::size_t pos) {
        if (!scanned_ || pos > found_) {
            scanned_ = true;
            found_ = pos;
            while (found_ < text_.size() && text_[found_] < u'A') ++found_;
        }
        return found_ < text_.size() && isAboveZ(text_[found_]);
    }

  private:
    std::u16string_view text_;
    bool scanned_ = false;
    std::size_t found_ = 0;  // a letter or above-"z" character, or the end, with nothing of either before it
};

// After the scan: "ッ" takes the first letter of what follows it (before a space, another "ッ" or the end
// it goes), then commas that stand together become one. Both in one pass, in place: a "ッ" only ever
// looks to its right, where nothing has been changed yet.
void finish(std::u16string& text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == kDoubling) {
            const char16_t next = i + 1 < text.size() ? text[i + 1] : u' ';
            if (next == u' ' || next == kDoubling) continue;
            c = next;
        }
        if (c == u',' && kept > 0 && text[kept - 1] == u',') continue;
        text[kept++] = c;
    }
    text.resize(kept);
}

}  // namespace

std::u16string kanaToEsperanto(std::u16string_view input) {
    const bool bothScripts = textKind(input) == 3;
    const ScanTable& table = ScanTable::get();
    ScriptAhead ahead(input);
    std::u16string out;
    out.reserve(input.size() * 3);
    char16_t lastNonBlank = 0;
    // Characters copied as they stand go out a stretch at a time.
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) { out += input.substr(plainStart, end - plainStart); };

    std::size_t pos = 0;
    while (pos < input.size()) {
        if (bothScripts && pauseBefore(input, pos)) {
            flushPlain(pos);
            plainStart = pos;
            out += u", ";
            lastNonBlank = u',';
        }
        const std::uint16_t how = table.how(input[pos]);
        if (how == ScanTable::kCopied) {
            lastNonBlank = input[pos++];
            continue;
        }
        if (how >= ScanTable::kFirstFixed) {
            flushPlain(pos);
            out += table.fixedForm(how);
            if (input[pos] != u' ') lastNonBlank = input[pos];
            plainStart = ++pos;
            continue;
        }
        const char16_t c = scanned(input[pos]);
        std::size_t next = pos + 1;
        const bool separator = c == kSeparator.front() && input.substr(pos, kSeparator.size()) == kSeparator;
        const kana::Spelling spelling = kana::spell(c, next < input.size() ? input[next] : u'\0');
        flushPlain(pos);
        if (separator) {
            next = std::min(input.find_first_not_of(u'=', pos), input.size());
        } else if (isAsciiDigit(c)) {
            next = std::min(input.find_first_not_of(kNumberChars, pos + 1), input.size());
            const std::u16string_view number = input.substr(pos, next - pos);
            // The character right after the number is passed over: it is often a counter's punctuation.
            if (ahead.japaneseFrom(next + 1)) {
                out += japaneseNumber(number);
            } else if (!out.empty() && isAboveZ(lastNonBlank)) {
                out += u", ";
                out += japaneseNumber(number);
            } else {
                out += number;
            }
        } else if (spelling.length > 0) {
            out += spelling.written;
            next = pos + spelling.length;
        } else if (c == kMinus) {
            if (next == input.size() || isAsciiDigit(input[next])) out += u"mainasu ";
        } else if (c == kQuestion) {
            out += (!out.empty() && out.back() == u'"') ? std::u16string_view(u"gimonhu, ") : u"\u3000";
        } else if (c == kProlonged) {
            if (!out.empty()) out += out.back();
        } else {
            out += common::narrow(input.substr(pos, 1));  // a lone "=" or the like: no rule applies here
        }
        if (c != u' ') lastNonBlank = c;
        pos = next;
        plainStart = pos;
    }
    flushPlain(input.size());
    finish(out);
    return out;
}

}  // namespace mirta7
