#pragma once
// The voice markup's alias table and how a "<<...>>" mark chooses the voice.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "mirta7/speech/voice.h"

namespace mirta7 {

/// One alias entry; an entry with an empty alias is free, and the first free entry ends the used part.
struct VoiceAlias {
    std::u16string alias;
    Voice voice;
};

inline constexpr std::size_t kVoiceAliasCount = 101;

/// `voiceAliases`: entries 0 to 100, filled from entry 0 upwards.
using VoiceAliases = std::array<VoiceAlias, kVoiceAliasCount>;

/// Frees every entry.
void clearVoiceAliases(VoiceAliases& aliases);

/// Applies the text t between "<<" and ">>":
/// - "alias=voice" defines an alias, unless it is defined already (the first definition stays) or the
///   table is full;
/// - two or more characters name the voice itself;
/// - one character or none looks an alias up: a defined one sets the voice, an unknown one leaves it,
///   and an empty t makes the voice empty (it matches the first free entry).
/// A voice taken from the mark keeps only its voice name (voiceNamed), so markup never adds an engine
/// option nor lowers the pitch.
void applyVoiceMark(std::u16string_view t, Voice& currentVoice, VoiceAliases& aliases);

}  // namespace mirta7
