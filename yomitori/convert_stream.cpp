/*
 * Reads the input line by line and converts each line into one buffer, either whole or by kanji
 * runs. With no mapping option set, the converted bytes are written as they stand; otherwise only
 * the mapped text is written.
 */
#include "yomitori/convert_stream.h"

#include <string>

namespace yomitori {

void convertStream(ImeConnection& ime, const Options& options, TextReader& input, TextWriter& output) {
    GrowBuffer converted;
    std::string text;  // one whole line, reused for every line of the stream
    while (input.readLine(text)) {
        if (options.wholeLineMode) {
            convertWholeLine(ime, converted, text);
        } else {
            convertBySegments(ime, converted, text);
        }
        // Skipping the mapping keeps bytes that are not valid CP932 unchanged instead of turning
        // them into "?".
        if (!options.anyMapping()) {
            output.write(converted.text());
        } else if (const auto mapped = mapText(converted.text(), options.mapFlags)) {
            output.write(*mapped);
        }
    }
    converted.release();
}

}  // namespace yomitori
