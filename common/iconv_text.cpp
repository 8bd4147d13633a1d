/*
 * Wraps iconv_open so that a failure gives an empty handle, and runs a whole buffer through iconv,
 * growing the output on E2BIG and, when asked, skipping bytes it cannot convert.
 */
#include "common/iconv_text.h"

#include <cerrno>

namespace common {

Iconv openIconv(const char* to, const char* from) {
    const iconv_t cd = iconv_open(to, from);
    return Iconv(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

std::optional<std::string> convertText(const Iconv& cd, std::string_view in, BadInput bad) {
    // Resets the shift state, so a handle reused after an earlier or failed call starts clean.
    iconv(handle(cd), nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 2 + 16, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::size_t done = 0;
    while (true) {
        char* outPtr = out.data() + done;
        std::size_t outLeft = out.size() - done;
        const std::size_t result = iconv(handle(cd), &inPtr, &inLeft, &outPtr, &outLeft);
        done = out.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else if (bad == BadInput::Skip && (errno == EILSEQ || errno == EINVAL) && inLeft > 0) {
            // Steps over one byte and retries; EINVAL, an incomplete sequence at the end, is
            // dropped the same way.
            ++inPtr;
            --inLeft;
        } else {
            return std::nullopt;
        }
    }
    out.resize(done);
    return out;
}

}  // namespace common
