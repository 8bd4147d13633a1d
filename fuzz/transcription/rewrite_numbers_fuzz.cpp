// rewriteNumbers and the number readers on any text: a text without digits comes back as it was, and
// every reading of readNumber ends in " ,".

#include <cstdlib>

#include "fuzz_input.h"
#include "mirta7/transcription/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const std::u16string rewritten = mirta7::rewriteNumbers(text);
    if (text.find_first_of(u"0123456789０１２３４５６７８９") == std::u16string::npos && rewritten != text) {
        std::abort();
    }
    const std::u16string reading = mirta7::readNumber(text);
    if (reading.size() < 2 || reading.compare(reading.size() - 2, 2, u" ,") != 0) std::abort();
    mirta7::kanjiNumber(text);
    if (!text.empty()) mirta7::kanjiDigit(text.front());
    return 0;
}
