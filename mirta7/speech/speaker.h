#pragma once
// Speaking: every utterance, fixed phrase and the greeting go out through here.

#include <functional>
#include <string>
#include <string_view>

#include "mirta7/ports/process_runner.h"
#include "mirta7/speech/speech_state.h"
#include "mirta7/speech/utterance.h"
#include "mirta7/speech/voice.h"

namespace mirta7 {

/// Builds utterances from the speech state and starts them through the runner. Holds references
/// only; the window owns the runner and the state, and the reading controller, the transcription and
/// the window share one Speaker. Calls may nest: run() may deliver window events that speak again.
class Speaker {
  public:
    /// Called when a process cannot be started, with the system's error text. The window shows it
    /// and ends the program; when the handler returns, the call that failed returns normally.
    using StartFailureHandler = std::function<void(const std::string& error)>;
    /// Called with every utterance just before it is started (debug log, the text inspector).
    using UtteranceObserver = std::function<void(const Utterance&)>;

    Speaker(ProcessRunner& runner, SpeechState& state);

    void setStartFailureHandler(StartFailureHandler handler) { onStartFailure_ = std::move(handler); }
    void setUtteranceObserver(UtteranceObserver observer) { onUtterance_ = std::move(observer); }

    SpeechState& state() { return state_; }
    ProcessRunner& runner() { return runner_; }

    /// runSpeech: starts the command and returns when it has ended (the window stays responsive).
    /// A failed start goes to the start-failure handler and is returned.
    ProcessOutcome run(const ProcessCommand& command);

    /// Speaks the text with one engine process and waits for it. Nothing is started while stopFlag is
    /// set or when the text is blank. Returns false when nothing was started.
    bool speakText(std::u16string_view text, const Voice& voice);

    /// Speaks a text of mixed scripts as a series of speakText() calls: capital runs spaced out,
    /// blanks as pauses, passages in round brackets at the lower pitch (markupMode's bracketOpen inside
    /// them; closing a bracket clears markupMode).
    void speakMixed(std::u16string_view text, const Voice& voice);

    /// Spells the word letter by letter with the voice "en" ("^" and "~" as "hat", a blank as "space").
    void spellOut(std::u16string_view word);

    /// Says a fixed phrase without waiting; it may outlive the program (the farewell "gxis").
    void sayFixed(std::u16string_view phrase, const Voice& voice);

    /// Says the greeting "bonvenon " in Esperanto and waits for it.
    void greet();

  private:
    ProcessOutcome start(const Utterance& utterance, bool wait);

    ProcessRunner& runner_;
    SpeechState& state_;
    StartFailureHandler onStartFailure_;
    UtteranceObserver onUtterance_;
};

}  // namespace mirta7
