#pragma once
// iconv held once per conversion, for the encodings that only iconv knows here (CP932 tables, EUC-JP).

#include <iconv.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
/// An open iconv conversion; empty when iconv cannot convert between the two encodings.
using Iconv = std::unique_ptr<void, IconvCloser>;

/// Opens the conversion from `from` to `to`; empty when iconv does not know it.
Iconv openIconv(const char* to, const char* from);

inline iconv_t handle(const Iconv& cd) { return static_cast<iconv_t>(cd.get()); }

/// What a byte sequence the source encoding does not hold does to a conversion.
enum class BadInput { Fail, Skip };

/// The whole input converted; nothing when a sequence cannot be converted and `bad` is Fail (with Skip,
/// such a byte is left out and the rest converted).
std::optional<std::string> convertText(const Iconv& cd, std::string_view in, BadInput bad);

}  // namespace common
