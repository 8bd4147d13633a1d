// Speech output's text rules for the inspector. Nothing is started: a recording runner stands in.

#include <memory>

#include "command.h"
#include "common/utf.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/speech/speech_text.h"

namespace {

using mirta7text::Options;
using mirta7text::Value;

const std::vector<std::string> kSpeechOptions = {"voice", "rate", "pitch", "espeak"};

// A speaker over a recording runner; collects the command line of every utterance.
struct Session {
    mirta7::RecordingProcessRunner runner;
    mirta7::SpeechState state;
    mirta7::Speaker speaker{runner, state};
    mirta7::Voice voice;
    std::vector<std::u16string> lines;

    explicit Session(const Options& options) {
        state.espeakPath = common::toUtf8(options.get("espeak", u"espeak"));
        state.speechRate = options.get("rate", u"175");
        state.speechPitch = options.get("pitch", u"50");
        voice = mirta7::voiceNamed(options.get("voice", u"eo"));
        speaker.setUtteranceObserver(
            [this](const mirta7::Utterance& u) { lines.push_back(mirta7::commandLineText(u)); });
    }
};

// Runs one input through the session and returns the command lines it produced.
template <typename Speak>
mirta7text::LineHandler recording(const Options& options, Speak speak) {
    auto session = std::make_shared<Session>(options);
    return [session, speak](const std::u16string& in) {
        session->lines.clear();
        speak(*session, in);
        return std::move(session->lines);
    };
}

const mirta7text::Registrar registrar{{
    {"caretToX",
     {},
     [](const Options&) { return [](const std::u16string& in) -> Value { return mirta7::caretToX(in); }; }},
    {"speakText", kSpeechOptions,
     [](const Options& options) -> mirta7text::LineHandler {
         auto handler = recording(
             options, [](Session& s, const std::u16string& in) { s.speaker.speakText(in, s.voice); });
         return [handler](const std::u16string& in) -> Value {
             const Value lines = handler(in);
             const auto& list = std::get<std::vector<std::u16string>>(lines);
             return list.empty() ? std::u16string() : list.front();
         };
     }},
    {"speakMixed", kSpeechOptions,
     [](const Options& options) -> mirta7text::LineHandler {
         return recording(options,
                          [](Session& s, const std::u16string& in) { s.speaker.speakMixed(in, s.voice); });
     }},
    // The speech options are accepted for a uniform command line; the spelling does not depend on them.
    {"spellOut", kSpeechOptions,
     [](const Options&) { return [](const std::u16string& in) -> Value { return mirta7::spellText(in); }; }},
}};

}  // namespace
