#pragma once
// The program-wide values of the reading controller, owned by the window and passed by reference.
// stopFlag, markupMode and spellWord live in SpeechState, which the speech output shares.

#include <string>

#include "mirta7/reading/voice_aliases.h"
#include "mirta7/speech/voice.h"

namespace mirta7 {

struct ReadingState {
    /// Caret position where the next downward line step begins (the line after the one last read).
    int downPos = 0;
    /// Caret position of the line last read downwards, or of the line last read upwards.
    int upPos = 0;
    /// Set while the function keys read headwords only (F5, F6), clear for whole lines (F2, F3).
    bool headwordsOnly = false;
    /// Set while a reading loop runs; a second loop is not started meanwhile.
    bool readingBusy = false;
    /// The voice of the reading loops; only the voice markup changes it, and it outlives a reading.
    Voice currentVoice;
    /// The markup's aliases; emptied when a plain reading starts at the top of the text.
    VoiceAliases voiceAliases;
};

}  // namespace mirta7
