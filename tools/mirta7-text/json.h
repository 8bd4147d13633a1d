#pragma once
// The small part of JSON the inspector speaks: string literals in, strings, integers and arrays out.

#include <optional>
#include <string>
#include <string_view>

#include "command.h"

namespace mirta7text {

/// Parses one JSON string literal that makes up the whole line; \uXXXX may name a lone surrogate.
/// Returns nothing when the line is not exactly one well-formed literal.
std::optional<std::u16string> parseJsonString(std::string_view line);

/// Writes the value as one line of JSON (UTF-8; a lone surrogate is written as a \uXXXX escape).
std::string toJson(const Value& value);

}  // namespace mirta7text
