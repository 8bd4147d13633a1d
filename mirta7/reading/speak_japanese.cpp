/*
 * Turns a Japanese segment into an Esperanto spelling of its kana and speaks that with the
 * Esperanto voice, ignoring the caller's voice.
 */
#include "mirta7/reading/speak_japanese.h"

#include "mirta7/transcription/japanese_transcription.h"
#include "mirta7/transcription/kana_to_esperanto.h"

namespace mirta7 {

void speakJapanese(std::u16string_view segment, Speaker& speaker, KanaConverter& converter) {
    speaker.speakMixed(kanaToEsperanto(transcribeJapanese(segment, converter)), kJapaneseVoice);
}

}  // namespace mirta7
