#pragma once
// How the reading loops cut the result text into utterances, and which loop a text gets.

#include <string>
#include <string_view>
#include <vector>

namespace mirta7 {

/// The two reading loops: line by line through the line speaker (text with Japanese), or sentence by
/// sentence through the voice markup (ASCII text).
enum class ReadingLoop { Mixed, Plain };

/// The loop readAloud picks: Mixed when the text holds a character above 127 other than the ideographic
/// space. A "続く" (the page-end mark) standing beyond the first 100 characters, and all after it, is
/// not looked at, so an ASCII page with only the mark is read as plain text.
ReadingLoop chooseLoop(std::u16string_view text);

/// Length of the utterance that begins at caret position p (0 <= p < text.size()), as the loop's scan
/// cuts it. Mixed: up to and including the CR of the line (the next utterance begins with its LF).
/// Plain: up to the blank or CR after a sentence end ("." not after "Dr" or "Mr", "?", "!", ":"), or
/// through a blank line. Both cut after the last clause comma once more than 150 characters have been
/// gathered. At least 1; may reach one past the end of the text, which the caller clips.
int utteranceLength(std::u16string_view text, int p, ReadingLoop loop);

/// The utterances the loop cuts from the whole text, read from position 0.
std::vector<std::u16string> cutUtterances(std::u16string_view text, ReadingLoop loop);

}  // namespace mirta7
