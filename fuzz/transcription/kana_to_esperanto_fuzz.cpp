// kanaToEsperanto on any text, alone and after rewriteNumbers as the transcription chains them: the
// doubling mark is always resolved and no two commas stand together.

#include <cstdlib>

#include "fuzz_input.h"
#include "mirta7/transcription/kana_to_esperanto.h"
#include "mirta7/transcription/numbers.h"

namespace {

void check(const std::u16string& written) {
    if (written.find(u'ッ') != std::u16string::npos || written.find(u",,") != std::u16string::npos) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    check(mirta7::kanaToEsperanto(text));
    check(mirta7::kanaToEsperanto(mirta7::rewriteNumbers(text)));
    return 0;
}
