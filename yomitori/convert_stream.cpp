#include "yomitori/convert_stream.h"

namespace yomitori {

void convertStream(ImeConnection& ime, const Options& options, TextReader& input, TextWriter& output) {
    GrowBuffer converted;
    char line[kLineBufferSize];
    while (const auto length = input.readLine(line, sizeof line)) {
        const std::string_view text(line, *length);
        if (options.wholeLineMode) {
            convertWholeLine(ime, converted, text);
        } else {
            convertBySegments(ime, converted, text);
        }
        if (!options.anyMapping()) {
            output.write(converted.text());
        } else if (const auto mapped = mapText(converted.text(), options.mapFlags)) {
            output.write(*mapped);
        }
    }
    converted.release();
}

}  // namespace yomitori
