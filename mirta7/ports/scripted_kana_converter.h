#pragma once
// A kana converter for tests and tools: records what it was handed and answers from a script.

#include <optional>
#include <string>
#include <vector>

#include "mirta7/ports/kana_converter.h"

namespace mirta7 {

class ScriptedKanaConverter final : public KanaConverter {
  public:
    /// Every text handed over, in order.
    std::vector<std::u16string> prepared;
    /// The lines to answer with; when not set, the prepared text comes back as the one line.
    std::optional<std::vector<std::u16string>> answer;

    std::vector<std::u16string> convert(std::u16string_view text) override {
        prepared.emplace_back(text);
        return answer ? *answer : std::vector<std::u16string>{std::u16string(text)};
    }
};

}  // namespace mirta7
