#include "mirta7/speech/rhythm.h"

#include <algorithm>
#include <array>

#include "mirta7/speech/utterance.h"

namespace mirta7 {
namespace {

struct EnginePause {
    long rate;       ///< words per minute
    int commaMs;     ///< the engine's silence at a comma
    int fullStopMs;  ///< the engine's silence at a full stop
};

// espeak-ng 1.51, voice "eo", measured in the WAV files it writes (-w): the silence at ", " and at ". "
// inside one text, by speed.
constexpr std::array<EnginePause, 9> kEnginePauses{{
    {80, 444, 887},
    {120, 276, 550},
    {140, 217, 433},
    {160, 177, 352},
    {175, 152, 303},
    {200, 119, 237},
    {250, 73, 144},
    {300, 43, 84},
    {400, 0, 25},
}};

// What one engine process ending and the next starting adds to the silence between two utterances
// (draining the sound, exit, start, the engine's lead-in): about 56 ms measured, counted as 60.
constexpr int kSwitchMs = 60;
// Between lines four fifths of the engine's full stop: a page of short entries, a full stop after every
// line, reads brisker so, and the lines still stand well apart from the pieces inside them.
constexpr int kSentenceShare = 4;
constexpr int kSentenceShareOf = 5;

int interpolate(long rate, int EnginePause::*field) {
    const auto& first = kEnginePauses.front();
    const auto& last = kEnginePauses.back();
    if (rate <= first.rate) return first.*field;
    if (rate >= last.rate) return last.*field;
    const auto upper = std::find_if(kEnginePauses.begin(), kEnginePauses.end(),
                                    [rate](const EnginePause& p) { return p.rate >= rate; });
    const auto lower = upper - 1;
    const long span = upper->rate - lower->rate;
    return static_cast<int>(lower->*field + (upper->*field - lower->*field) * (rate - lower->rate) / span);
}

}  // namespace

int pauseMs(Pause pause, std::u16string_view speechRate) {
    long rate = settingNumber(speechRate);
    if (rate <= 0) rate = settingNumber(kDefaultSpeed);
    const int engineMs = pause == Pause::Comma ? interpolate(rate, &EnginePause::commaMs)
                                               : interpolate(rate, &EnginePause::fullStopMs) *
                                                     kSentenceShare / kSentenceShareOf;
    return std::max(0, engineMs - kSwitchMs);
}

}  // namespace mirta7
