#pragma once
// The pauses mirta7 places between utterances. The engine is told to add none of its own at the end of
// a text (-z), so a reading sounds like one engine reading the page with commas and full stops.

#include <string_view>

namespace mirta7 {

enum class Pause {
    Comma,     ///< between the pieces of one line: headword and gloss, gloss pieces, Latin and Japanese runs
    Sentence,  ///< between lines, between headwords, before a page-end mark, between sentences of a text
};

/// How long to wait between two utterances at the speed setting (words per minute; empty or
/// unreadable: the engine's default). It scales as the engine's own pauses do, less the silence that
/// ending one engine process and starting the next adds anyway.
int pauseMs(Pause pause, std::u16string_view speechRate);

}  // namespace mirta7
