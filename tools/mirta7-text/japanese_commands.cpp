// Text inspector functions of the Japanese transcription.

#include <memory>

#include "command.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/transcription/japanese_preparation.h"
#include "mirta7/transcription/japanese_transcription.h"
#include "recorded_speech.h"

namespace {

using mirta7text::LineHandler;
using mirta7text::Options;
using mirta7text::Value;

// The handlers that need speech each get their own RecordedSpeech, made once per run when the
// handler is built.
const mirta7text::Registrar registrar{{
    {"rewriteParticle",
     {"particle"},
     [](const Options& options) -> LineHandler {
         // Without --particle the rule is run with は.
         const std::u16string particle = options.get("particle", u"は");
         return
             [particle](const std::u16string& in) -> Value { return mirta7::rewriteParticle(in, particle); };
     }},
    {"transcribeJapanese",
     {},
     [](const Options&) -> LineHandler {
         // Held by shared_ptr so every copy of the std::function uses the same RecordedSpeech for
         // all lines of the run.
         auto speech = std::make_shared<mirta7text::RecordedSpeech>();
         return [speech](const std::u16string& in) -> Value {
             return mirta7::transcribeJapanese(in, speech->converter);
         };
     }},
    {"transcribeJapaneseOffline",
     {},
     [](const Options&) -> LineHandler {
         return [](const std::u16string& in) -> Value { return mirta7::transcribeJapaneseOffline(in); };
     }},
    {"speakJapanese",
     {},
     [](const Options&) -> LineHandler {
         auto speech = std::make_shared<mirta7text::RecordedSpeech>();
         // The line's result is what speech->take() returns after speakJapanese has run with this
         // object's speaker and converter.
         return [speech](const std::u16string& in) -> Value {
             mirta7::speakJapanese(in, speech->speaker, speech->converter);
             return speech->take();
         };
     }},
}};

}  // namespace
