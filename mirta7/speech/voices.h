#pragma once
// The engine voices the program names itself; markup may name others.

#include "mirta7/speech/voice.h"

namespace mirta7 {

/// The dictionary's voice: headwords, glosses in Esperanto spelling, and every fixed phrase.
inline const Voice kEsperantoVoice{u"eo"};
/// Spelling and short runs of Latin letters.
inline const Voice kEnglishVoice{u"en"};

}  // namespace mirta7
