#pragma once
// Speaking: every utterance, fixed phrase and the greeting go out through here.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "mirta7/ports/process_runner.h"
#include "mirta7/speech/rhythm.h"
#include "mirta7/speech/speech_state.h"
#include "mirta7/speech/utterance.h"
#include "mirta7/speech/voice.h"

namespace mirta7 {

/// Builds utterances from the speech state and starts them through the runner. Holds references
/// only; the window owns the runner and the state, and the reading controller, the transcription and
/// the window share one Speaker. Calls may nest: run() may deliver window events that speak again.
///
/// Rhythm: the engine adds no pause at the end of an utterance, so the Speaker keeps a silence before
/// each one it speaks — a comma-sized pause after the utterance before, or a sentence-sized one once
/// endSentence() was called — counted from the moment the one before ended, so time that passed anyway
/// (the converter, the user's own hesitation) is not waited again. The first utterance of a nested
/// action, while another still sounds, and the first after a stop are spoken at once.
class Speaker {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Called when a process cannot be started, with the system's error text. The window shows it
    /// and ends the program; when the handler returns, the call that failed returns normally.
    using StartFailureHandler = std::function<void(const std::string& error)>;
    /// Called with every utterance just before it is started (debug log, the text inspector).
    using UtteranceObserver = std::function<void(const Utterance&)>;

    Speaker(ProcessRunner& runner, SpeechState& state);

    void setStartFailureHandler(StartFailureHandler handler) { onStartFailure_ = std::move(handler); }
    void setUtteranceObserver(UtteranceObserver observer) { onUtterance_ = std::move(observer); }
    /// The time the pauses are counted in; the steady clock unless a test sets its own.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    SpeechState& state() { return state_; }
    ProcessRunner& runner() { return runner_; }

    /// runSpeech: starts the command and returns when it has ended (the window stays responsive).
    /// A failed start goes to the start-failure handler and is returned.
    ProcessOutcome run(const ProcessCommand& command);

    /// Speaks the text with one engine process and waits for it. Nothing is started while stopFlag is
    /// set or when the text is blank. Returns false when nothing was started. A text too long for one
    /// command line is spoken piece by piece (longTextPieces), one process each, until a stop.
    bool speakText(std::u16string_view text, const Voice& voice);

    /// Speaks a text of mixed scripts as a series of speakText() calls: capital runs spaced out,
    /// blanks as pauses, passages in round brackets at the lower pitch (markupMode's bracketOpen inside
    /// them; closing a bracket clears markupMode).
    void speakMixed(std::u16string_view text, const Voice& voice);

    /// Spells the word letter by letter with the voice "en" ("^" and "~" as "hat", a blank as "space").
    void spellOut(std::u16string_view word);

    /// Says a fixed phrase without waiting; it may outlive the program (the farewell "gxis").
    void sayFixed(std::u16string_view phrase, const Voice& voice);

    /// Says the greeting "bonvenon " in Esperanto and waits for it, at most kGreetingLimitMs: an engine
    /// that hangs on it is ended.
    void greet();
    static constexpr int kGreetingLimitMs = 5000;

    /// Silences the engine and any pause (stopSpeech of the runner); the next utterance comes at once.
    void stopSpeech();

    /// The next utterance begins a new sentence (a line, a headword, a sentence of a plain text): it
    /// comes after a sentence-sized pause rather than a comma-sized one.
    void endSentence() { nextPause_ = Pause::Sentence; }

  private:
    ProcessOutcome start(const Utterance& utterance, bool wait, int timeLimitMs = 0);
    /// Waits what is left of the pause owed before the next utterance. False when a stop came meanwhile.
    bool keepRhythm();

    ProcessRunner& runner_;
    SpeechState& state_;
    StartFailureHandler onStartFailure_;
    UtteranceObserver onUtterance_;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    /// When the last utterance ended; nothing before the first, while one sounds, and after a stop.
    std::optional<std::chrono::steady_clock::time_point> lastEnd_;
    Pause nextPause_ = Pause::Comma;
};

}  // namespace mirta7
