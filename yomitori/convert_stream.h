#pragma once
// One input stream through the converter, line by line, to the output.

#include "yomitori/command_line.h"
#include "yomitori/ime_connection.h"
#include "yomitori/text_stream.h"

namespace yomitori {

/// Converts every line of the input, each whole whatever its length, and writes it, mapped when a mapping
/// option is set. A line whose mapping is rejected writes nothing. No line end is added: each output line
/// keeps its input's.
void convertStream(ImeConnection& ime, const Options& options, TextReader& input, TextWriter& output);

}  // namespace yomitori
