#pragma once
// Finding the speech engine and the kana converter at start-up.

#include <string>
#include <vector>

#include "mirta7/speech/speech_state.h"

namespace mirta7 {

/// The engine candidates in order: $MIRTA7_ESPEAK (when set and not empty), /usr/bin/espeak-ng,
/// /usr/bin/espeak.
std::vector<std::string> espeakCandidates();

/// Sets espeakPath (unless already set) to the first candidate that can be opened for reading, and
/// converterPath to appDir + "yomitori" (appDir ends in "/"). Returns the message for the window to
/// show before it ends the program — the system's error text, a blank and the path (for a missing
/// engine: the last candidate; for an engine or converter that may not be run: that file) — or an
/// empty string when both are present and may be run.
std::string locateSpeech(SpeechState& state, const std::string& appDir,
                         const std::vector<std::string>& candidates = espeakCandidates());

}  // namespace mirta7
