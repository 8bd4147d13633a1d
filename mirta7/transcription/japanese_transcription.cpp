#include "mirta7/transcription/japanese_transcription.h"

#include <algorithm>
#include <vector>

#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/japanese_preparation.h"

namespace mirta7 {

namespace {

/// Longest stretch without a space or "," that the converter is handed unbroken.
constexpr std::size_t kLongestRun = 30;

CharClass classOf(char16_t c, int edge) { return charClass(std::u16string_view(&c, 1), edge); }

bool needsConversion(std::u16string_view text) { return std::any_of(text.begin(), text.end(), isAboveTilde); }

}  // namespace

std::u16string breakLongRuns(std::u16string_view text) {
    if (text.size() <= 1) return std::u16string(text);
    // The spaces are marked, not inserted, so that a huge line costs no more than a short one. A space
    // only ever goes in at the last boundary not used yet, where hiragana meets kanji (the kanji's index).
    std::vector<bool> spaceBefore(text.size());
    std::vector<std::size_t> boundaries;
    std::size_t counter = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' || text[i] == u',') counter = 0;
        ++counter;
        if (i > 0 && classOf(text[i - 1], kLastChar) == kHiraganaClass &&
            classOf(text[i], kFirstChar) == kKanjiClass) {
            boundaries.push_back(i);
        }
        if (counter > kLongestRun && !boundaries.empty()) {
            const std::size_t at = boundaries.back();
            boundaries.pop_back();
            spaceBefore[at] = true;
            // From the new space to the end: itself, the characters from the kanji on, and the spaces
            // already put in among them (only worth counting while the sum can still be 30 or less).
            counter = 1 + (i + 1 - at);
            if (counter <= kLongestRun) {
                counter += static_cast<std::size_t>(
                    std::count(spaceBefore.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                               spaceBefore.begin() + static_cast<std::ptrdiff_t>(i) + 1, true));
            }
        }
    }
    std::u16string out;
    out.reserve(text.size() + text.size() / kLongestRun);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (spaceBefore[i]) out.push_back(u' ');
        out.push_back(text[i]);
    }
    return out;
}

std::u16string spaceScriptBoundaries(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 4);
    for (char16_t c : text) {
        if (!out.empty()) {
            const char16_t last = out.back();
            if ((isLatinRange(c) && isAboveZ(last)) || (isAboveZ(c) && isLatinRange(last)))
                out.push_back(u' ');
        }
        out.push_back(c);
    }
    return out;
}

std::u16string transcribeJapanese(std::u16string_view text, KanaConverter& converter) {
    std::u16string prepared = prepareJapanese(text);
    if (!needsConversion(prepared)) return spaceScriptBoundaries(prepared);

    std::u16string converted;
    for (const auto& line : converter.convert(breakLongRuns(prepared))) {
        converted.push_back(u' ');
        converted.append(line);
    }
    return spaceScriptBoundaries(converted);
}

std::u16string transcribeJapaneseOffline(std::u16string_view text) {
    return spaceScriptBoundaries(prepareJapanese(text));
}

}  // namespace mirta7
