#pragma once
// The program-wide values of speech output, owned by the window and passed by reference.

#include <string>
#include <string_view>

namespace mirta7 {

/// The engine's own speed and pitch: never sent, and what the settings start from.
inline constexpr std::u16string_view kDefaultSpeed = u"175";
inline constexpr std::u16string_view kDefaultPitch = u"50";

/// The values of stopFlag; no other value occurs.
enum StopFlag : int {
    kGoOn = 0,     ///< reading may go on
    kStopped = 9,  ///< the user has stopped reading
};

/// What markupMode stands for: a "#MLTAP#" block is being read, or a bracket stands open. Either one
/// sends the plain loop's utterances through the markup branch; closing a bracket ends both.
struct MarkupMode {
    bool voiceMarkup = false;  ///< a "#MLTAP#" header was read in this plain reading
    bool bracketOpen = false;  ///< a bracket opened by speakMixed() or speakBracketed() is not closed yet

    bool on() const { return voiceMarkup || bracketOpen; }
    void clear() { voiceMarkup = bracketOpen = false; }
    bool operator==(const MarkupMode&) const = default;
};

struct SpeechState {
    /// Full path of the speech engine; empty until locateSpeech() has run.
    std::string espeakPath;
    /// Full path of the kana converter (yomitori beside the program); set by locateSpeech().
    std::string converterPath;
    /// Speed setting, words per minute, sent unchanged; "175" is the engine's default and is not sent.
    std::u16string speechRate{kDefaultSpeed};
    /// Pitch setting; its leading integer is used, 50 is the engine's default and is not sent.
    std::u16string speechPitch{kDefaultPitch};
    StopFlag stopFlag = kGoOn;
    /// markupMode: shared by speakMixed() and the reading controller's voice markup.
    MarkupMode markupMode;
    /// The headword spoken last; the spell button spells it. Set by the line reader, emptied by a search.
    std::u16string spellWord;
};

}  // namespace mirta7
