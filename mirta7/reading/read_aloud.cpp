// The reading loops and their common frame.

#include <algorithm>
#include <utility>

#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/speech_actions.h"

namespace mirta7 {
namespace {

// readingBusy for the life of one loop, cleared however the loop ends.
class BusyFlag {
  public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace

ReadingController::ReadingController(ResultView& view, Speaker& speaker, KanaConverter& converter,
                                     const LabelTable& labelTable, ReadingState& state)
    : view_(view), speaker_(speaker), converter_(converter), labelTable_(labelTable), state_(state) {}

void ReadingController::readAloud() {
    speaker_.state().stopFlag = kGoOn;
    speaker_.stopSpeech();
    if (chooseLoop(view_.text()) == ReadingLoop::Mixed) {
        readMixedText(state_.currentVoice);
    } else {
        readPlainText(state_.currentVoice);
    }
    view_.focus();
}

void ReadingController::readMixedText(Voice& voice) { readLoop(ReadingLoop::Mixed, voice); }

void ReadingController::readPlainText(Voice& voice) { readLoop(ReadingLoop::Plain, voice); }

void ReadingController::readLoop(ReadingLoop loop, Voice& voice) {
    if (state_.readingBusy) return;
    const BusyFlag busy(state_.readingBusy);
    SpeechState& speech = speaker_.state();
    speech.stopFlag = kGoOn;

    int p = view_.selectionStart();
    if (loop == ReadingLoop::Plain && p == 0) {
        speech.markupMode.clear();
        clearVoiceAliases(state_.voiceAliases);
    }
    view_.setCaret(p < static_cast<int>(view_.text().size()) ? p : 0);
    view_.focus();

    // The page is read again only when an action during an utterance may have replaced it: a new page
    // puts the caret at 0, so while the loop's own selection stands its copy is the page. A copy per
    // utterance would make a long line cost the square of its length.
    std::u16string text = view_.text();
    std::pair<int, int> selected{-1, -1};
    while (speech.stopFlag == kGoOn) {
        if (selected != std::pair(view_.selectionStart(), view_.selectionLength())) text = view_.text();
        if (p >= static_cast<int>(text.size())) break;
        const int length = utteranceLength(text, p, loop);
        const std::u16string utterance = selectWithin(text, p, length);
        selected = {view_.selectionStart(), view_.selectionLength()};
        view_.focus();
        if (loop == ReadingLoop::Mixed) {
            // A copy: the voice must outlive the waits of this utterance.
            const Voice lineVoice = voice;
            speakLine(utterance, lineVoice);
        } else {
            speakMarkup(utterance, voice);
        }
        // A full stop after a line or a sentence; a long line cut at a comma goes on after a comma.
        if (loop == ReadingLoop::Plain || utterance.ends_with(u'\r')) speaker_.endSentence();
        p += length;
    }
    if (speech.stopFlag != kStopped) view_.setCaret(0);
}

std::u16string ReadingController::selectWithin(const std::u16string& text, int start, int length) {
    const int size = static_cast<int>(text.size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    view_.select(start, length);
    return text.substr(start, length);
}

void ReadingController::stop() {
    const int at = stopReading(speaker_, view_);
    state_.downPos = at;
    state_.upPos = at;
}

}  // namespace mirta7
