#include "mirta7/transcription/kana_to_esperanto.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kana_number_piece.h"
#include "mirta7/transcription/kana_tables.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kSeparator = u"========";  // a ruled line, not spoken
constexpr char16_t kDoubling = u'ッ';
constexpr char16_t kProlonged = u'ー';
constexpr char16_t kQuestion = u'？';
constexpr char16_t kMinus = u'-';
constexpr char16_t kRepeat = u'ヽ';
constexpr char16_t kRepeatVoiced = u'ヾ';
// What stands for a character the voice cannot say: a short pause, once for a whole run of them.
constexpr std::u16string_view kUnsayable = u", ";

// Dashes read like "-".
constexpr std::u16string_view kDashes = u"\u2010\u2011\u2012\u2013\u2014\u2015\u2212";
// Hiragana (a conversion that failed) are read as the katakana 0x60 above them, and so are their
// repetition marks.
constexpr char16_t kFirstHiragana = u'ぁ';
constexpr char16_t kLastHiragana = u'ゖ';
constexpr std::u16string_view kHiraganaRepeats = u"ゝゞ";
constexpr char16_t kHiraganaToKatakana = 0x60;
// Half-width katakana and punctuation are widened (joined with their voicing marks) before the tables.
constexpr char16_t kFirstHalfWidth = u'\uFF61';
constexpr char16_t kLastHalfWidth = u'\uFF9F';

bool isHalfWidthKana(char16_t c) { return c >= kFirstHalfWidth && c <= kLastHalfWidth; }
bool isKatakana(char16_t c) { return c >= u'ァ' && c <= u'ヺ'; }

// The character as the tables see it: a grave accent as an apostrophe, a dash as "-", hiragana as katakana.
char16_t scanned(char16_t c) {
    if (c == u'`') return u'\'';
    if (kDashes.find(c) != std::u16string_view::npos) return kMinus;
    if ((c >= kFirstHiragana && c <= kLastHiragana) ||
        kHiraganaRepeats.find(c) != std::u16string_view::npos) {
        return c + kHiraganaToKatakana;
    }
    return c;
}

// The text as the tables read it: half-width kana widened, a run at a time so that "ｶﾞ" becomes one
// "ガ", and Latin letters without their diacritics.
std::u16string tableText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (isHalfWidthKana(text[pos])) {
            const std::size_t end =
                std::find_if_not(text.begin() + pos, text.end(), isHalfWidthKana) - text.begin();
            out += common::fullWidth(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        const std::u16string_view base = kana::withoutDiacritics(text[pos]);
        if (base.empty()) {
            out += text[pos];
        } else {
            out += base;
        }
        ++pos;
    }
    return out;
}

// How the scan takes each character, worked out once from the rules, the tables and the narrow mapping:
// copied as it stands (ASCII that no rule or table takes), dropped with a pause (above "~" and in no
// table), written in one fixed form (its spelling, or else its narrow form), or through the full rules.
// A fixed form of a kana that begins a two-kana syllable is taken only when no small kana follows. So
// the long stretches of kanji cost one lookup each, and most kana and punctuation one lookup.
class ScanTable {
  public:
    static constexpr std::uint16_t kCopied = 0;
    static constexpr std::uint16_t kByRules = 1;
    static constexpr std::uint16_t kDropped = 2;
    static constexpr std::uint16_t kRewritten = 3;  // read only in tableText's form
    static constexpr std::uint16_t kFirstFixed = 4;
    static constexpr std::uint16_t kStartsSyllable = 0x8000;  // a flag on a fixed form
    static constexpr std::uint16_t kEndsSyllable = 0x4000;    // a flag on the small kana's fixed forms
    static constexpr std::uint16_t kLeadingComma = 0x2000;    // the form begins with ","
    static constexpr std::uint16_t kDoublingMark = 0x1000;    // the form is the doubling mark
    static constexpr std::uint16_t kFlags = kStartsSyllable | kEndsSyllable | kLeadingComma | kDoublingMark;

    static const ScanTable& get() {
        static const ScanTable table;
        return table;
    }

    std::uint16_t how(char16_t c) const { return how_[c]; }
    std::u16string_view fixedForm(std::uint16_t how) const { return fixed_[(how & ~kFlags) - kFirstFixed]; }

  private:
    ScanTable() : how_(0x10000, kCopied) {
        for (std::size_t code = 0; code < how_.size(); ++code) {
            const char16_t c = scanned(static_cast<char16_t>(code));
            const bool ruled = isAsciiDigit(c) || c == kSeparator.front() || c == kMinus || c == kQuestion ||
                               c == kProlonged || c == kRepeat || c == kRepeatVoiced;
            const kana::Spelling single = kana::spell(c, 0);
            std::u16string form = single.length > 0 ? std::u16string(single.written)
                                                    : common::narrow(std::u16string_view(&c, 1));
            // The doubling mark is resolved after the scan.
            const bool sayable = c == kDoubling || std::none_of(form.begin(), form.end(), isAboveTilde);
            if (c == u',') {
                form = u",";  // written as a fixed form, so that two of them in a row are noticed
            }
            if (isHalfWidthKana(c) || !kana::withoutDiacritics(c).empty()) {
                how_[code] = kRewritten;
            } else if (ruled) {
                how_[code] = kByRules;
            } else if (!sayable) {
                how_[code] = kDropped;
            } else if (single.length > 0 || form != std::u16string_view(&c, 1) || c != code || c == u',') {
                how_[code] =
                    static_cast<std::uint16_t>(kFirstFixed + fixed_.size()) |
                    (isSyllableStart(c) ? kStartsSyllable : 0) | (kana::endsSyllable(c) ? kEndsSyllable : 0) |
                    (form.starts_with(u',') ? kLeadingComma : 0) | (c == kDoubling ? kDoublingMark : 0);
                fixed_.push_back(std::move(form));
            }
        }
    }

    static_assert(kFirstFixed < kDoublingMark);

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

// In a text of both scripts, a comma pause goes between a Latin-letter word and the Japanese or digits
// that follow it: after a Latin-range character whose next significant character is not Latin.
// firstKind reads only up to that character, so the whole text is read about once. The pause never
// falls inside a syllable, a number or a ruled line, none of which holds a Latin-range character.
bool pauseBefore(std::u16string_view text, std::size_t pos) {
    return pos > 0 && isLatinRange(text[pos - 1]) && firstKind(text.substr(pos)) == kNonLatinEdge;
}

// A repetition mark repeats the kana before it, voiced for "ヾ"; after anything else it says nothing.
std::u16string_view repeated(char16_t mark, char16_t before) {
    if (!isKatakana(before)) return {};
    return kana::spell(mark == kRepeatVoiced ? kana::voiced(before) : before, 0).written;
}

// Whether what was written from `from` on holds a doubling mark or a comma after a comma.
bool leavesWorkAfter(std::u16string_view out, std::size_t from) {
    for (std::size_t i = from; i < out.size(); ++i) {
        if (out[i] == kDoubling || (out[i] == u',' && i > 0 && out[i - 1] == u',')) return true;
    }
    return false;
}

// After the scan: "ッ" takes the first letter of what follows it (before a space, another "ッ" or the end
// it goes), then commas that stand together become one. Both in one pass, in place: a "ッ" only ever
// looks to its right, where nothing has been changed yet.
void finish(std::u16string& text) {
    // Up to the first of them nothing moves: that stretch is only read.
    std::size_t first = 0;
    while (first < text.size() && text[first] != kDoubling &&
           !(text[first] == u',' && first > 0 && text[first - 1] == u',')) {
        ++first;
    }
    std::size_t kept = first;
    for (std::size_t i = first; i < text.size(); ++i) {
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
    const bool bothScripts = textKind(input) == kMixedScriptText;
    const ScanTable& table = ScanTable::get();
    KanaNumberReader numbers(input);
    std::u16string out;
    out.reserve(input.size() * 3);
    char16_t lastNonBlank = 0;
    // Characters copied as they stand go out a stretch at a time.
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) out.append(input.data() + plainStart, end - plainStart);
    };
    auto nextScanned = [&](std::size_t pos) {
        return pos + 1 < input.size() ? scanned(input[pos + 1]) : u'\0';
    };

    // Whether the after-pass has anything to do: a doubling mark or a comma after a comma was written.
    // Copied stretches hold neither: both are written as fixed forms.
    bool finishNeeded = false;
    auto notePause = [&] { finishNeeded = finishNeeded || (!out.empty() && out.back() == u','); };

    std::size_t pos = 0;
    while (pos < input.size()) {
        if (bothScripts && pauseBefore(input, pos)) {
            flushPlain(pos);
            plainStart = pos;
            notePause();
            out += u", ";
            lastNonBlank = u',';
        }
        const std::uint16_t how = table.how(input[pos]);
        if (how == ScanTable::kCopied) {
            lastNonBlank = input[pos++];
            continue;
        }
        if (how == ScanTable::kDropped) {
            flushPlain(pos);
            if (!out.ends_with(kUnsayable)) {
                notePause();
                out += kUnsayable;
            }
            // A run of them is one pause; nothing in it is looked at by the rules after it but its last.
            do {
                lastNonBlank = input[pos++];
            } while (pos < input.size() && table.how(input[pos]) == ScanTable::kDropped &&
                     !(bothScripts && pauseBefore(input, pos)));
            plainStart = pos;
            continue;
        }
        // A stretch of characters of fixed forms goes out in one inner loop: each one's lookup serves
        // both as the next character of a possible syllable and as the next character to write.
        std::uint16_t current = how;
        std::uint16_t nextHow = pos + 1 < input.size() ? table.how(input[pos + 1]) : ScanTable::kCopied;
        if (current >= ScanTable::kFirstFixed &&
            !((current & ScanTable::kStartsSyllable) && (nextHow & ScanTable::kEndsSyllable))) {
            flushPlain(pos);
            for (;;) {
                // Most forms are a few letters: put one by one, they cost less than a copy call.
                if (current & ScanTable::kLeadingComma) notePause();
                finishNeeded = finishNeeded || (current & ScanTable::kDoublingMark);
                for (const char16_t letter : table.fixedForm(current)) out.push_back(letter);
                // Only whether it lies above "z" matters, which the table's reading does not change.
                if (input[pos] != u' ') lastNonBlank = input[pos];
                // A Latin-range character may put a pause before the next one: the outer loop decides.
                if (isLatinRange(input[pos++]) || pos == input.size()) break;
                current = nextHow;
                nextHow = pos + 1 < input.size() ? table.how(input[pos + 1]) : ScanTable::kCopied;
                if (current < ScanTable::kFirstFixed ||
                    ((current & ScanTable::kStartsSyllable) && (nextHow & ScanTable::kEndsSyllable))) {
                    break;
                }
            }
            plainStart = pos;
            continue;
        }
        if (how == ScanTable::kRewritten) {
            // Rare: the converter widens kana, and a Japanese gloss has few accented letters. The whole
            // text is read again as the tables read it.
            return kanaToEsperanto(tableText(input));
        }
        const char16_t c = scanned(input[pos]);
        std::size_t next = pos + 1;
        flushPlain(pos);
        const std::size_t written = out.size();
        if (c == kSeparator.front() && input.substr(pos, kSeparator.size()) == kSeparator) {
            next = std::min(input.find_first_not_of(u'=', pos), input.size());
        } else if (isAsciiDigit(c)) {
            next = numbers.read(pos, lastNonBlank, out);
        } else if (const kana::Spelling spelling = kana::spell(c, nextScanned(pos)); spelling.length > 0) {
            out += spelling.written;
            next = pos + spelling.length;
        } else if (c == kMinus) {
            if (next == input.size() || isAsciiDigit(input[next])) out += u"mainasu ";
        } else if (c == kQuestion) {
            out += (!out.empty() && out.back() == u'"') ? std::u16string_view(u"gimonhu, ") : u"\u3000";
        } else if (c == kProlonged) {
            if (!out.empty()) out += out.back();
        } else if (c == kRepeat || c == kRepeatVoiced) {
            out += repeated(c, pos > 0 ? scanned(input[pos - 1]) : u'\0');
        } else {
            out += c;  // a lone "=": no rule applies here
        }
        finishNeeded = finishNeeded || leavesWorkAfter(out, written);
        if (c != u' ') lastNonBlank = c;
        pos = next;
        plainStart = pos;
    }
    flushPlain(input.size());
    if (finishNeeded) finish(out);
    return out;
}

}  // namespace mirta7
