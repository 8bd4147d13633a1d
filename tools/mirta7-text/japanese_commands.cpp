// Text inspector functions of the Japanese transcription.

#include <filesystem>
#include <memory>
#include <system_error>

#include "command.h"
#include "mirta7/speech/locate_speech.h"
#include "mirta7/speech/recording_process_runner.h"
#include "mirta7/speech/spawn_process_runner.h"
#include "mirta7/transcription/exchange_folder.h"
#include "mirta7/transcription/japanese_preparation.h"
#include "mirta7/transcription/japanese_transcription.h"
#include "mirta7/transcription/speak_japanese.h"
#include "mirta7/transcription/yomitori_converter.h"

namespace {

using mirta7text::LineHandler;
using mirta7text::Options;
using mirta7text::Value;

/// This program's directory, ending in "/": the converter is looked for beside it.
std::string appDir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

/// The real converter beside this program, run by a plain blocking runner.
struct RealConverter {
    mirta7::SpawnProcessRunner runner;
    mirta7::YomitoriConverter converter{runner, appDir() + "yomitori", mirta7::exchangeFolder()};
};

/// speakJapanese with every engine command recorded instead of spoken; the converter is real.
struct RecordedSpeech {
    mirta7::RecordingProcessRunner engine;
    mirta7::SpeechState state;
    mirta7::Speaker speaker{engine, state};
    RealConverter conversion;
    std::vector<std::u16string> commandLines;

    RecordedSpeech() {
        mirta7::locateSpeech(state, appDir());
        speaker.setUtteranceObserver([this](const mirta7::Utterance& utterance) {
            commandLines.push_back(mirta7::commandLineText(utterance));
        });
    }
};

const mirta7text::Registrar registrar{{
    {"rewriteParticle",
     {"particle"},
     [](const Options& options) -> LineHandler {
         const std::u16string particle = options.get("particle", u"は");
         return
             [particle](const std::u16string& in) -> Value { return mirta7::rewriteParticle(in, particle); };
     }},
    {"transcribeJapanese",
     {},
     [](const Options&) -> LineHandler {
         auto real = std::make_shared<RealConverter>();
         return [real](const std::u16string& in) -> Value {
             return mirta7::transcribeJapanese(in, real->converter);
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
         auto speech = std::make_shared<RecordedSpeech>();
         return [speech](const std::u16string& in) -> Value {
             speech->commandLines.clear();
             mirta7::speakJapanese(in, speech->speaker, speech->conversion.converter);
             return speech->commandLines;
         };
     }},
}};

}  // namespace
