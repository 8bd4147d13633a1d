#pragma once
// The window's speech buttons: stop (Chushi, F8) and spell (Command1).

#include "mirta7/ports/result_view.h"
#include "mirta7/speech/speaker.h"

namespace mirta7 {

/// The stop action: sets stopFlag to 9, silences the engine and puts the caret of the result box at
/// the start of its selection (the highlighted utterance loses its highlight). Returns that position;
/// the caller sets downPos and upPos to it so line reading goes on from there.
int stopReading(Speaker& speaker, ResultView& view);

/// The spell button: when spellWord is set, cuts off the piece being spoken (stopFlag is 0 again
/// afterwards, so a reading waiting on it goes on), says the word with "eo" and spells it with "en".
/// Gives the result box the focus in any case.
void spellClick(Speaker& speaker, ResultView& view);

}  // namespace mirta7
