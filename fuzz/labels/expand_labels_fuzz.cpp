// Feeds arbitrary UTF-16 code units (lone surrogates included) to expandLabels and checks what must
// hold for every gloss: no label or parenthesis survives, and dropping braces never makes text longer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mirta7/labels/expand_labels.h"

namespace {

const mirta7::LabelTable& labelTable() {
    static const mirta7::LabelTable table = [] {
        mirta7::LabelTable filled;
        mirta7::initLabelTable(filled);
        return filled;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string gloss;
    gloss.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        gloss.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    if (mirta7::dropBraceGroups(gloss).size() > gloss.size()) std::abort();
    const std::u16string spoken = mirta7::expandLabels(gloss, labelTable());
    if (spoken.find_first_of(u"【()（）") != std::u16string::npos) std::abort();
    return 0;
}
