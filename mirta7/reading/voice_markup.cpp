// The voice markup of plain texts and the lower pitch of bracketed passages.

#include <algorithm>

#include "mirta7/reading/reading_controller.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kMarkupHeader = u"#MLTAP#";
constexpr std::u16string_view kMarkStart = u"<<";
constexpr std::u16string_view kMarkEnd = u">>";
constexpr std::u16string_view kOpeningBrackets = u"(<";
constexpr std::u16string_view kClosingBrackets = u")>";

std::u16string_view trimBlanks(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// Turns a to z in the text into capitals before comparing, so "#mltap#" opens the markup too.
bool startsWithHeader(std::u16string_view text) {
    if (text.size() < kMarkupHeader.size()) return false;
    return std::equal(kMarkupHeader.begin(), kMarkupHeader.end(), text.begin(), [](char16_t h, char16_t c) {
        return h == (c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
    });
}

}  // namespace

void ReadingController::speakMarkup(std::u16string_view utterance, Voice& voice) {
    SpeechState& speech = speaker_.state();
    std::u16string w(trimBlanks(utterance));
    if (startsWithHeader(w)) {
        speech.markupMode.voiceMarkup = true;
        // A line holding only the header and its CR LF speaks nothing; trimBlanks strips spaces
        // only, so the CR LF is still there to match.
        if (w.size() == kMarkupHeader.size() + 2 && w.ends_with(u"\r\n")) return;
        w.erase(0, kMarkupHeader.size());
    }
    // Outside the markup, the untrimmed utterance takes the bracket-pitch path instead.
    if (!speech.markupMode.on()) {
        speakBracketed(utterance, voice);
        return;
    }
    // Example: "Hi <<a=en>><<a>>there" speaks "Hi ", defines alias a, and meets the next "<<" at
    // once. It then sets the voice from a and speaks "there" with it.
    while (!w.empty()) {
        const auto start = w.find(kMarkStart);
        if (start == std::u16string::npos) {
            speaker_.speakText(w, voice);
            return;
        }
        speaker_.speakText(w.substr(0, start), voice);
        w.erase(0, start + kMarkStart.size());
        // Without a closing ">>", the "<<" is dropped and the text after it is spoken as plain
        // text.
        if (const auto end = w.find(kMarkEnd); end != std::u16string::npos) {
            applyVoiceMark(std::u16string_view(w).substr(0, end), state_.currentVoice, state_.voiceAliases);
            w.erase(0, end + kMarkEnd.size());
            voice = state_.currentVoice;
        }
        const auto next = w.find(kMarkStart);
        if (next == std::u16string::npos) {
            speaker_.speakText(w, voice);
            return;
        }
        speaker_.speakText(w.substr(0, next), voice);
        // The text is kept from the next "<<" on, so the next pass finds it at index 0.
        w.erase(0, next);
    }
}

void ReadingController::speakBracketed(std::u16string_view text, const Voice& voiceArg) {
    SpeechState& speech = speaker_.state();
    std::u16string rest(text);
    // Copies are taken before any wait, because speaking may run actions that change the caller's
    // voice.
    const Voice voice = voiceArg;
    const Voice lowered = voice.lowered();
    while (!rest.empty()) {
        // With markupMode already on at entry, the text starts inside an earlier open passage and
        // is lowered up to its first closing bracket.
        if (!speech.markupMode.on()) {
            const auto open = rest.find_first_of(kOpeningBrackets);
            if (open == std::u16string::npos) {
                speaker_.speakText(rest, voice);
                return;
            }
            if (open > 0) speaker_.speakText(rest.substr(0, open), voice);
            speech.markupMode.bracketOpen = true;
            // The opening bracket is erased unspoken; the closing one is spoken as part of the
            // lowered passage.
            rest.erase(0, open + 1);
        }
        const auto close = rest.find_first_of(kClosingBrackets);
        if (close == std::u16string::npos) {
            // An unclosed passage is spoken lowered, and bracketOpen stays set for the next call.
            speaker_.speakText(rest, lowered);
            return;
        }
        speaker_.speakText(rest.substr(0, close + 1), lowered);
        speech.markupMode.clear();
        rest.erase(0, close + 1);
    }
}

}  // namespace mirta7
