#pragma once
// UTF-8 <-> UTF-16 for the edges of the program (files, terminals, Qt); the core works on UTF-16 code units.

#include <string>
#include <string_view>

namespace common {

/// UTF-16 to UTF-8. A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// UTF-8 to UTF-16. Every invalid or truncated sequence becomes one U+FFFD; nothing is dropped.
std::u16string fromUtf8(std::string_view bytes);

/// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

}  // namespace common
