#include "mirta7/speech/speaker.h"

#include "mirta7/speech/long_text.h"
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

ProcessOutcome Speaker::start(const Utterance& utterance, bool wait, int timeLimitMs) {
    if (onUtterance_) onUtterance_(utterance);
    ProcessCommand command = toProcessCommand(utterance);
    // A fixed phrase that cannot be started is not worth ending the program for.
    if (!wait) return runner_.startDetached(command);
    command.timeLimitMs = timeLimitMs;
    lastEnd_.reset();
    ProcessOutcome outcome = run(command);
    // After a stop the user wants the next sound at once.
    if (state_.stopFlag == kGoOn) lastEnd_ = clock_();
    nextPause_ = Pause::Comma;
    return outcome;
}

bool Speaker::keepRhythm() {
    if (!lastEnd_) return true;
    const auto silence = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - *lastEnd_);
    const int left = pauseMs(nextPause_, state_.speechRate) - static_cast<int>(silence.count());
    if (left > 0) runner_.pause(left);
    if (state_.stopFlag == kGoOn) return true;
    lastEnd_.reset();
    return false;
}

void Speaker::stopSpeech() {
    runner_.stopSpeech();
    lastEnd_.reset();
}

bool Speaker::speakText(std::u16string_view text, const Voice& voice) {
    std::optional<Utterance> utterance = buildSpokenUtterance(text, voice, state_);
    if (!utterance || !keepRhythm()) return false;
    // A text too long for one command line is spoken by one engine process per piece.
    const std::u16string whole = std::move(utterance->text);
    bool started = false;
    for (const std::u16string_view piece : longTextPieces(whole)) {
        if (state_.stopFlag != kGoOn) break;
        utterance->text.assign(piece);
        if (!start(*utterance, true).started) break;
        started = true;
    }
    return started;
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

void Speaker::greet() {
    start(buildFixedUtterance(kGreeting, kEsperantoVoice, state_), true, kGreetingLimitMs);
}

}  // namespace mirta7
