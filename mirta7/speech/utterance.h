#pragma once
// One engine run as data, and its two renderings: the command line text (tests, debug log) and the
// argument vector that is really started (no shell: the text always follows "--"). Both begin with
// "-z": the engine adds no final pause, mirta7 places the pauses between utterances itself.

#include <optional>
#include <string>
#include <string_view>

#include "mirta7/ports/process_runner.h"
#include "mirta7/speech/speech_state.h"
#include "mirta7/speech/voice.h"

namespace mirta7 {

struct Utterance {
    /// Fixed: the greeting and fixed phrases ("prog -v eo "text""); Spoken: speakText's form with its
    /// extra blank after the program and its optional rate and pitch.
    enum class Form { Fixed, Spoken };

    Form form = Form::Spoken;
    std::string program;        ///< espeakPath
    Voice voice;                ///< lower pitch: the pitch setting minus 20, and no speed option
    std::u16string rate;        ///< empty: not sent
    std::optional<long> pitch;  ///< nothing: not sent
    std::u16string text;        ///< exactly what is spoken
};

/// A speed or pitch setting's leading integer, as the settings file's numbers are read: blanks, a sign,
/// digits; 0 when there is none.
long settingNumber(std::u16string_view text);

/// The command line text: program, "-z", options and the text in double quotes, blank for blank.
std::u16string commandLineText(const Utterance& utterance);

/// The command to start: program, "-z", "-v VOICE" (left out when empty), "-s RATE", "-p PITCH", "--", text.
ProcessCommand toProcessCommand(const Utterance& utterance);

/// speakText's utterance for the text and voice under the current settings, or nothing when
/// nothing would be spoken (stopFlag set, a blank text, a lone control character).
std::optional<Utterance> buildSpokenUtterance(std::u16string_view text, const Voice& voice,
                                              const SpeechState& state);

/// A fixed phrase (sayFixed, the greeting) in the given voice, at the pitch and speed of the engine.
Utterance buildFixedUtterance(std::u16string_view phrase, const Voice& voice, const SpeechState& state);

}  // namespace mirta7
