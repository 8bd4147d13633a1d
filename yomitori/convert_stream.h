#pragma once
// One input stream through the converter, line by line, to the output.

#include <cstddef>

#include "yomitori/command_line.h"
#include "yomitori/ime_connection.h"
#include "yomitori/text_stream.h"

namespace yomitori {

/// Size of the line buffer: a read takes at most one byte less, so a longer line is converted in pieces.
inline constexpr std::size_t kLineBufferSize = 4096;

/// Converts every line of the input and writes it, mapped when a mapping option is set. A line whose
/// mapping is rejected writes nothing. No line end is added: each output line keeps its input's.
void convertStream(ImeConnection& ime, const Options& options, TextReader& input, TextWriter& output);

}  // namespace yomitori
