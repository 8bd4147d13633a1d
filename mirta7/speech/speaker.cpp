#include "mirta7/speech/speaker.h"

#include "mirta7/speech/speech_text.h"
#include "mirta7/speech/voices.h"

namespace mirta7 {
namespace {

constexpr std::u16string_view kGreeting = u"bonvenon ";

}  // namespace

Speaker::Speaker(ProcessRunner& runner, SpeechState& state) : runner_(runner), state_(state) {}

ProcessOutcome Speaker::run(const ProcessCommand& command) {
    ProcessOutcome outcome = runner_.run(command);
    if (!outcome.started && onStartFailure_) onStartFailure_(outcome.error);
    return outcome;
}

ProcessOutcome Speaker::start(const Utterance& utterance, bool wait) {
    if (onUtterance_) onUtterance_(utterance);
    const ProcessCommand command = toProcessCommand(utterance);
    if (wait) return run(command);
    // A fixed phrase that cannot be started is not worth ending the program for.
    return runner_.startDetached(command);
}

bool Speaker::speakText(std::u16string_view text, const Voice& voice) {
    const std::optional<Utterance> utterance = buildSpokenUtterance(text, voice, state_);
    if (!utterance) return false;
    return start(*utterance, true).started;
}

void Speaker::speakMixed(std::u16string_view text, const Voice& voiceArg) {
    // A copy: the caller's voice may change during the waits below.
    const Voice voice = voiceArg;
    const Voice lowered = voice.lowered();
    for (const MixedPiece& piece : mixedPieces(spaceOutMixed(text))) {
        if (!piece.bracketed) {
            speakText(piece.text, voice);
            continue;
        }
        state_.markupMode.bracketOpen = true;
        speakText(piece.text, lowered);
        // An unclosed bracket leaves the markup mode on.
        if (piece.closed) state_.markupMode.clear();
    }
}

void Speaker::spellOut(std::u16string_view word) { speakText(spellText(word), kEnglishVoice); }

void Speaker::sayFixed(std::u16string_view phrase, const Voice& voice) {
    start(buildFixedUtterance(phrase, voice, state_), false);
}

void Speaker::greet() { start(buildFixedUtterance(kGreeting, kEsperantoVoice, state_), true); }

}  // namespace mirta7
