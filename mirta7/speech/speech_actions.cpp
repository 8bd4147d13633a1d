#include "mirta7/speech/speech_actions.h"

#include "mirta7/speech/voices.h"

namespace mirta7 {

int stopReading(Speaker& speaker, ResultView& view) {
    const int remembered = view.selectionStart();
    speaker.state().stopFlag = kStopped;
    speaker.stopSpeech();
    view.setCaret(remembered);
    return remembered;
}

void spellClick(Speaker& speaker, ResultView& view) {
    SpeechState& state = speaker.state();
    if (!state.spellWord.empty()) {
        // Cut off the piece being spoken without ending the reading that waits on it.
        state.stopFlag = kStopped;
        speaker.stopSpeech();
        state.stopFlag = kGoOn;
        // A copy: the word may change while we wait (the reading goes on inside the wait).
        const std::u16string word = state.spellWord;
        speaker.speakText(word, kEsperantoVoice);
        // The spelling keeps the pause it always had after the word: a full stop.
        speaker.endSentence();
        speaker.spellOut(word);
    }
    view.focus();
}

}  // namespace mirta7
