/*
 * Turns the speech settings and a text into an Utterance, then renders it in two ways.
 * buildSpokenUtterance and buildFixedUtterance fill the Utterance from SpeechState.
 * commandLineText and toProcessCommand only read it, one as display text and one as an argument
 * vector. settingNumber turns the pitch setting into a number so it can be lowered and compared
 * with the engine's default.
 */
#include "mirta7/speech/utterance.h"

#include <algorithm>
#include <limits>

#include "common/utf.h"
#include "mirta7/speech/speech_text.h"

namespace mirta7 {
namespace {

// Subtracted from the pitch setting for a lowerPitch voice; buildSpokenUtterance floors the result
// at 0.
constexpr long kPitchLowering = 20;
// The engine adds no pause of its own at the end of a text: mirta7 places the pauses between utterances.
constexpr std::u16string_view kNoFinalPause = u"-z";

std::u16string quoted(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + 2);
    out += u'"';
    out += text;
    out += u'"';
    return out;
}

}  // namespace

long settingNumber(std::u16string_view text) {
    std::size_t i = text.find_first_not_of(u' ');
    if (i == std::u16string_view::npos) return 0;
    bool negative = false;
    // Only one sign is taken, and with no digits after it the value stays 0, so "-" and "+x" both
    // give 0.
    if (text[i] == u'-' || text[i] == u'+') negative = text[i++] == u'-';
    long value = 0;
    constexpr long kLimit = std::numeric_limits<int>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The running value is held at the int maximum, so an overlong digit run reads as that
        // maximum.
        value = std::min(kLimit, value * 10 + (text[i] - u'0'));
    }
    return negative ? -value : value;
}

std::u16string commandLineText(const Utterance& u) {
    std::u16string line = common::fromUtf8(u.program) + u" " + std::u16string(kNoFinalPause);
    // The fixed form carries no rate or pitch, and only one blank separates "-z" from "-v".
    if (u.form == Utterance::Form::Fixed) return line + u" -v " + u.voice.name + u" " + quoted(u.text);

    line += u"  -v " + u.voice.name;
    // The lower pitch was asked for with a marker after the voice; its blank stays where it was cut off.
    if (u.voice.lowerPitch) line += u' ';
    if (!u.rate.empty()) line += u" -s " + u.rate;
    if (u.pitch) {
        // The sign and the magnitude are written separately: 60 renders as "-p  60" and -5 as "-p
        // -5".
        const std::string digits = std::to_string(*u.pitch < 0 ? -*u.pitch : *u.pitch);
        line += u" -p " + std::u16string(1, *u.pitch < 0 ? u'-' : u' ') + common::fromUtf8(digits);
    }
    return line + u" " + quoted(u.text);
}

ProcessCommand toProcessCommand(const Utterance& u) {
    ProcessCommand command;
    command.program = u.program;
    command.isSpeech = true;
    command.args.push_back(common::toUtf8(kNoFinalPause));
    if (!u.voice.name.empty()) command.args.insert(command.args.end(), {"-v", common::toUtf8(u.voice.name)});
    if (!u.rate.empty()) command.args.insert(command.args.end(), {"-s", common::toUtf8(u.rate)});
    if (u.pitch) command.args.insert(command.args.end(), {"-p", std::to_string(*u.pitch)});
    // Putting the text after "--" keeps a text that starts with a hyphen from being read as an
    // option.
    command.args.insert(command.args.end(), {"--", common::toUtf8(u.text)});
    return command;
}

std::optional<Utterance> buildSpokenUtterance(std::u16string_view text, const Voice& voice,
                                              const SpeechState& state) {
    if (state.stopFlag != kGoOn) return std::nullopt;
    std::optional<std::u16string> spoken = cleanForSpeech(text, voice.name);
    if (!spoken) return std::nullopt;

    Utterance u;
    u.form = Utterance::Form::Spoken;
    u.program = state.espeakPath;
    u.voice = voice;
    u.text = std::move(*spoken);
    // The lower pitch cuts off the speed option as well.
    if (!voice.lowerPitch && !state.speechRate.empty() && state.speechRate != kDefaultSpeed) {
        u.rate = state.speechRate;
    }
    long pitch = settingNumber(state.speechPitch);
    if (voice.lowerPitch) pitch = std::max(0L, pitch - kPitchLowering);
    // Example: a pitch of "70" on a lowered voice gives 50, the default, so no -p is sent; "10"
    // gives 0, which is sent.
    if (pitch != settingNumber(kDefaultPitch)) u.pitch = pitch;
    return u;
}

Utterance buildFixedUtterance(std::u16string_view phrase, const Voice& voice, const SpeechState& state) {
    Utterance u;
    u.form = Utterance::Form::Fixed;
    u.program = state.espeakPath;
    // Only the name is copied, so a lowered voice still says a fixed phrase at the engine's own
    // pitch; state supplies only the program path.
    u.voice = {voice.name};
    u.text = std::u16string(phrase);
    return u;
}

}  // namespace mirta7
