// The classifiers on any text: each answer stays in its range.

#include <cstdlib>

#include "fuzz_input.h"
#include "mirta7/transcription/char_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    // textKind may give 0 to 3, firstKind and lastKind 0 to 2; any other value aborts.
    const int kinds[] = {mirta7::textKind(text), mirta7::firstKind(text), mirta7::lastKind(text)};
    const int limits[] = {3, 2, 2};
    for (int i = 0; i < 3; ++i) {
        if (kinds[i] < 0 || kinds[i] > limits[i]) std::abort();
    }
    // charClass is checked at both edges of the text, each within 0 to 4.
    for (int edge : {mirta7::kLastChar, mirta7::kFirstChar}) {
        const int cls = mirta7::charClass(text, edge);
        if (cls < 0 || cls > 4) std::abort();
    }
    return 0;
}
