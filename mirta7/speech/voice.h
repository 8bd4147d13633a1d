#pragma once
// A voice of the engine as a value: its name and whether it speaks at the lower pitch.

#include <string>
#include <string_view>

namespace mirta7 {

struct Voice {
    /// A voice name only (letters, digits and "+ - _ /"); empty: no "-v" argument, the engine's default.
    std::u16string name;
    /// The pitch setting lowered by 20 (passages in brackets). Only the program's own code sets it.
    bool lowerPitch = false;

    /// The same voice at the lower pitch.
    Voice lowered() const { return {name, true}; }
    bool operator==(const Voice&) const = default;
};

/// The voice a text names (the voice markup, the text inspector's option): only the letters, digits and
/// "+ - _ /" of what stands before the first blank, so outside text never becomes an engine option and
/// never lowers the pitch.
Voice voiceNamed(std::u16string_view text);

}  // namespace mirta7
