#pragma once
// Tables of {input, expected} cases for text rules, and UTF-16 text shown as UTF-8 in failure messages.

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/utf.h"

namespace mirta7::testing {

/// The text as UTF-8, for failure messages (a lone surrogate shows as U+FFFD).
inline std::string utf8(std::u16string_view text) { return common::toUtf8(text); }

/// The text as UTF-8 between double quotes.
inline std::string quoted(std::u16string_view text) { return '"' + testing::utf8(text) + '"'; }

struct TextCase {
    std::u16string_view in;
    std::u16string_view out;
};

/// Checks that the rule makes each case's output from its input, code unit for code unit; a failure
/// names the input and shows both texts as UTF-8.
template <typename Rule>
void expectEachCase(const Rule& rule, std::span<const TextCase> cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE("input: " + testing::quoted(c.in));
        const std::u16string made = rule(c.in);
        EXPECT_TRUE(made == c.out) << "  made: " << testing::quoted(made)
                                   << "\nwanted: " << testing::quoted(c.out);
    }
}

template <typename Rule>
void expectEachCase(const Rule& rule, std::initializer_list<TextCase> cases) {
    expectEachCase(rule, std::span<const TextCase>(cases.begin(), cases.size()));
}

}  // namespace mirta7::testing
