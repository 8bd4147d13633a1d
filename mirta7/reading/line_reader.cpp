// The function keys' line reader and the line speaker.

#include <algorithm>

#include "mirta7/dictionary/result_pages.h"
#include "mirta7/labels/expand_labels.h"
#include "mirta7/reading/letter_class.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/speech/speech_text.h"
#include "mirta7/speech/voices.h"
#include "mirta7/transcription/char_class.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kPageEndSpoken = u"cuzuku.";
constexpr std::u16string_view kTopOfText = u" sentoo desu.";
// textKind of a text of Latin letters and ASCII alone.
constexpr int kLatinText = 2;
// Latin runs shorter than this are read by the English voice (acronyms, units).
constexpr std::size_t kShortLatinRun = 5;
// Japanese script (and full-width forms) begins here; a headword holds none of it.
constexpr char16_t kFirstJapanese = u'\u3000';

struct Replacement {
    char16_t from;
    char16_t to;
};
// What the transcription should see as ordinary spacing and brackets.
constexpr Replacement kWideToNarrow[] = {{u'\u3000', u' '}, {u'（', u'('}, {u'）', u')'}};

bool isEsperanto(const Voice& voice) { return voice.name.starts_with(kEsperantoVoice.name); }

const Voice& latinVoice(std::size_t runLength) {
    return runLength < kShortLatinRun ? kEnglishVoice : kEsperantoVoice;
}

// Text before a colon that holds Japanese is part of a gloss (an utterance cut from the middle of a long
// line, a note in it), not a headword: it must not reach the Esperanto voice untranscribed.
bool canBeHeadword(std::u16string_view text) {
    return std::none_of(text.begin(), text.end(), [](char16_t c) { return c >= kFirstJapanese; });
}

}  // namespace

void ReadingController::ReadDown() {
    speaker_.state().stopFlag = kGoOn;
    // A line, or a headword, after the one before: a full stop between them.
    speaker_.endSentence();
    const bool headwordsOnly = state_.headwordsOnly;
    const std::u16string text = view_.text();
    const int size = static_cast<int>(text.size());
    std::u16string line;
    if (state_.downPos < size) {
        const auto crlf = text.find(kLineBreak, state_.downPos);
        // No line break after the last line: it ends with the text, so F2 reads it like any last line.
        // q: the line's last index (its LF); blank lines after it are taken along.
        int q = crlf == std::u16string::npos ? size - 1 : static_cast<int>(crlf) + 1;
        while (q + 1 < size && text[q + 1] == u'\r') q += 2;
        line = selectWithin(text, state_.downPos, q + 1 - state_.downPos);
        state_.upPos = state_.downPos;
        state_.downPos = std::min(q + 1, size);
    } else {
        line = selectWithin(text, state_.upPos, size - state_.upPos);
    }
    view_.focus();
    if (!line.empty()) speakSelectedLine(line, headwordsOnly);
}

void ReadingController::ReadUp() {
    speaker_.state().stopFlag = kGoOn;
    speaker_.endSentence();
    const bool headwordsOnly = state_.headwordsOnly;
    const std::u16string text = view_.text();
    if (state_.upPos == 0) {
        speaker_.sayFixed(kTopOfText, kEsperantoVoice);
        selectWithin(text, 0, state_.downPos);
        view_.focus();
        return;
    }
    state_.downPos = std::min<int>(state_.upPos, text.size());
    state_.upPos = 0;
    // The caret after the LF that ends the previous line, blank lines looked through.
    for (int lf = state_.downPos - 2; lf >= 0; --lf) {
        if (text[lf] == u'\n' && (lf + 2 >= static_cast<int>(text.size()) || text[lf + 2] != u'\n')) {
            state_.upPos = lf + 1;
            break;
        }
    }
    const std::u16string line = selectWithin(text, state_.upPos, state_.downPos - state_.upPos);
    view_.focus();
    speakSelectedLine(line, headwordsOnly);
}

void ReadingController::speakSelectedLine(std::u16string_view line, bool headwordsOnly) {
    if (line.find(kPageEndMark) != std::u16string_view::npos) {
        speaker_.speakText(kPageEndSpoken, kEsperantoVoice);
        return;
    }
    std::u16string_view rest = line;
    if (const auto colon = line.find(u':'); colon != std::u16string_view::npos) {
        const std::u16string_view headword = line.substr(0, colon);
        speaker_.state().spellWord = headword;
        speakLine(headword, kEsperantoVoice);
        rest = headwordsOnly ? std::u16string_view{} : line.substr(colon + 1);
    }
    // The rest is the gloss: a colon in it (a usage note, a time) must not make a second headword.
    if (!rest.empty()) speakGloss(rest, kEsperantoVoice);
}

void ReadingController::speakLine(std::u16string_view text, const Voice& voice) {
    const auto colon = text.find(u':');
    if (colon == std::u16string_view::npos || !canBeHeadword(text.substr(0, colon))) {
        return speakGloss(text, voice);
    }
    // Copies: the callers' texts may change during the wait below.
    const std::u16string line(text);
    const Voice voiceCopy = voice;
    const std::u16string headword = line.substr(0, colon);
    speaker_.state().spellWord = headword;
    speaker_.speakText(headword, kEsperantoVoice);
    speakGloss(std::u16string_view(line).substr(colon + 1), voiceCopy);
}

void ReadingController::speakGloss(std::u16string_view text, const Voice& voiceArg) {
    // A copy: the caller's voice may change during the waits below.
    const Voice voice = voiceArg;
    const std::u16string t = expandLabels(text, labelTable_);
    if (textKind(t) == kLatinText) {
        speaker_.speakMixed(t, voice);
        return;
    }
    std::u16string x = caretToX(t);
    if (isEsperanto(voice)) {
        if (const auto numero = x.find(u"n-ro"); numero != std::u16string::npos) {
            x.replace(numero, 4, u" numero ");
        }
    }
    for (char16_t& c : x) {
        for (const auto& [from, to] : kWideToNarrow) {
            if (c == from) c = to;
        }
    }
    if (isEsperanto(voice)) {
        speakJapanese(caretToX(x), speaker_, converter_);
        return;
    }
    speakLineRuns(x);
}

// Splits a line of mixed scripts into Japanese runs (to the transcription) and Latin runs (to the Latin
// speaker); digits, blanks and punctuation go with the run they stand in.
void ReadingController::speakLineRuns(std::u16string_view text) {
    std::u16string japanese;
    std::u16string latin;
    std::u16string pending;
    bool inLatin = false;
    for (const char16_t c : text) {
        switch (letterClass(c)) {
            case kLatinLetter:
                if (!inLatin && !japanese.empty()) {
                    japanese += pending;
                    pending.clear();
                    speakJapanese(japanese + u", ", speaker_, converter_);
                    japanese.clear();
                }
                inLatin = true;
                latin += pending;
                latin += c;
                pending.clear();
                break;
            case kNeutralLetter:
                pending += c;
                break;
            default:
                if (inLatin) {
                    const std::size_t runLength = latin.size() + pending.size();
                    speaker_.speakMixed(latin + pending + u", ", latinVoice(runLength));
                    latin.clear();
                    pending.clear();
                    inLatin = false;
                }
                japanese += pending;
                japanese += c;
                pending.clear();
                break;
        }
    }
    (japanese.empty() ? latin : japanese) += pending;
    if (!japanese.empty()) speakJapanese(japanese, speaker_, converter_);
    if (!latin.empty()) speaker_.speakMixed(latin, latinVoice(latin.size()));
}

}  // namespace mirta7
