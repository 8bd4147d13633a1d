/*
 * Chooses the reading loop for a result text and cuts the text into utterances. The two scans
 * return an end index whose next character still belongs to the utterance, and utteranceLength
 * turns that index into a length. mixedEnd ends at each CR. plainEnd ends at sentence marks and
 * blank lines. Both fall back to a clause comma in long stretches. cutUtterances repeats the scan
 * from 0, so its pieces join back into the whole text.
 */
#include "mirta7/reading/utterance_scan.h"

#include <algorithm>

#include "mirta7/dictionary/result_pages.h"

namespace mirta7 {
namespace {

constexpr char16_t kCr = u'\r';
constexpr std::size_t kPageEndMarkLimit = 100;
constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr char16_t kFullWidthComma = u'，';
// A clause comma is remembered as a cut; the cut is taken once this much has been gathered.
constexpr int kLongUtterance = 150;
// A full-width comma is remembered only once this much has been gathered.
constexpr int kFullWidthCommaMinimum = 80;
constexpr std::u16string_view kMixedClauseMarks = u",;、";
constexpr std::u16string_view kPlainClauseMarks = u",;";
constexpr std::u16string_view kSentenceMarks = u"?!:";
constexpr std::u16string_view kTitles[] = {u"Dr", u"Mr"};

bool isOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

// The positions below are indices from 0; `end` is the index of the utterance's last scanned
// character, so the utterance runs through end + 1.
int mixedEnd(std::u16string_view text, int p) {
    const int size = static_cast<int>(text.size());
    int cut = -1;
    for (int j = p; j < size; ++j) {
        const char16_t x = text[j];
        const char16_t y = j + 1 < size ? text[j + 1] : u'\0';
        const int gathered = j - p;
        // The CR ends the line. For "ab\r\ncd" from 0, the scan returns j = 1, the length is 3
        // ("ab\r"), and the next utterance starts at the LF.
        if (y == kCr) return j;
        if (isOneOf(x, kMixedClauseMarks) && y == u' ') cut = j;
        // No blank follows a full-width comma, so the cut is set one character before it; the +2
        // of utteranceLength then still ends the utterance on the comma itself.
        if (x == kFullWidthComma && cut < 0 && gathered > kFullWidthCommaMinimum) cut = j - 1;
        // cut holds the last clause comma seen. Once past 150 characters the scan returns it, or,
        // if there was none, returns the next comma at once.
        if (cut >= 0 && gathered > kLongUtterance) return cut;
    }
    return size;
}

bool endsWithTitle(std::u16string_view gathered) {
    return std::any_of(std::begin(kTitles), std::end(kTitles),
                       [&](std::u16string_view title) { return gathered.ends_with(title); });
}

int plainEnd(std::u16string_view text, int p) {
    const int size = static_cast<int>(text.size());
    int cut = -1;
    for (int j = p; j < size; ++j) {
        const char16_t x = text[j];
        const char16_t y = j + 1 < size ? text[j + 1] : u'\0';
        const std::u16string_view gathered = text.substr(p, j - p);
        const bool blankOrCr = y == u' ' || y == kCr;
        if (isOneOf(x, kSentenceMarks) && blankOrCr) return j;
        if (x == u'.' && y == kCr) return j;
        // gathered excludes the full stop, so "Dr. Smith" does not end at j = 2, where gathered is
        // "Dr".
        if (x == u'.' && y == u' ' && !endsWithTitle(gathered)) return j;
        // Returning j + 2 makes the utterance run through j + 3, taking all four characters of the
        // blank line.
        if (text.substr(j, 4) == u"\r\n\r\n") return j + 2;
        if (isOneOf(x, kPlainClauseMarks) && blankOrCr) cut = j;
        if (cut >= 0 && static_cast<int>(gathered.size()) > kLongUtterance) return cut;
    }
    return size;
}

}  // namespace

ReadingLoop chooseLoop(std::u16string_view text) {
    const auto mark = text.find(kPageEndWord);
    // mark + 1 > 100 drops only a mark at index 100 or later. A mark at 99 stays, and its own
    // characters make the text Mixed.
    if (mark != std::u16string_view::npos && mark + 1 > kPageEndMarkLimit) text = text.substr(0, mark);
    const bool japanese =
        std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 127 && c != kIdeographicSpace; });
    return japanese ? ReadingLoop::Mixed : ReadingLoop::Plain;
}

int utteranceLength(std::u16string_view text, int p, ReadingLoop loop) {
    const int end = loop == ReadingLoop::Mixed ? mixedEnd(text, p) : plainEnd(text, p);
    // The +2 takes in the character after end: the blank or CR after a sentence mark or clause
    // comma.
    return std::max(1, end - p + 2);
}

std::vector<std::u16string> cutUtterances(std::u16string_view text, ReadingLoop loop) {
    std::vector<std::u16string> utterances;
    for (int p = 0; p < static_cast<int>(text.size());) {
        const int length = utteranceLength(text, p, loop);
        utterances.emplace_back(text.substr(p, length));
        p += length;
    }
    return utterances;
}

}  // namespace mirta7
