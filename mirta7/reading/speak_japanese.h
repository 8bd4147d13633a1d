#pragma once
// Speaking a Japanese segment with the Esperanto voice.

#include <string_view>

#include "mirta7/ports/kana_converter.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/speech/voices.h"

namespace mirta7 {

/// The voice every transcribed segment is spoken with, whatever voice the caller reads with.
inline const Voice& kJapaneseVoice = kEsperantoVoice;

/// Speaks a segment that holds Japanese: transcribeJapanese (through the converter), kanaToEsperanto,
/// then speakMixed with the voice "eo". Returns when it has been spoken (or nothing was to be spoken).
void speakJapanese(std::u16string_view segment, Speaker& speaker, KanaConverter& converter);

}  // namespace mirta7
