#pragma once
// The engine voices the program names itself; markup may name others.

#include <string_view>

namespace mirta7 {

/// The dictionary's voice: headwords, glosses in Esperanto spelling, and every fixed phrase.
inline constexpr std::u16string_view kEsperantoVoice = u"eo";
/// Spelling and short runs of Latin letters.
inline constexpr std::u16string_view kEnglishVoice = u"en";

}  // namespace mirta7
