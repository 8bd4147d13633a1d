#include "common/cp932.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace common {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kNoChar = 0xFFFF;       // no CP932 sequence decodes to U+FFFF
constexpr std::uint16_t kNoCode = 0xFFFF;  // no CP932 code is 0xFFFF (trail bytes end at 0xFC)

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Iconv = std::unique_ptr<void, IconvCloser>;

Iconv openIconv(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    return Iconv(cd);
}

bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

char16_t utf16At(const char* p) {
    return static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

/// Decodes a run of sequences of `width` bytes each, every one giving one UTF-16 unit, into `out`
/// (kNoChar where iconv refuses one). One iconv call covers every stretch of valid sequences.
void decodeRun(iconv_t cd, const std::string& in, std::size_t width, char16_t* out) {
    std::size_t done = 0;  // sequences handled
    const std::size_t count = in.size() / width;
    while (done < count) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data()) + done * width;
        std::size_t inLeft = in.size() - done * width;
        char buffer[2 * 256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
        const std::size_t converted = static_cast<std::size_t>(outPtr - buffer) / 2;
        for (std::size_t k = 0; k < converted; ++k) out[done + k] = utf16At(buffer + 2 * k);
        done += converted;
        if (stopped && done < count) out[done++] = kNoChar;
    }
}

// Characters outside the code page that iconv still writes as a CP932 code (the older Shift-JIS
// mappings: yen sign, overline, wave dash, ...). They are asked of iconv one by one.
constexpr char16_t kCompatibilityCharacters[] = {0x00A2, 0x00A3, 0x00A5, 0x00AC, 0x2014,
                                                 0x2016, 0x203E, 0x2212, 0x301C};

// The tables are built once per process from iconv (about a millisecond); decoding and encoding then
// never call iconv again.
struct Tables {
    std::array<char16_t, 256> single{};
    std::array<char16_t, 0x10000> pair{};  // index: lead * 256 + trail
    std::array<std::uint16_t, 0x10000> code{};

    Tables() {
        single.fill(kNoChar);
        pair.fill(kNoChar);
        code.fill(kNoCode);
        const Iconv decoder = openIconv("UTF-16LE", "CP932");
        const auto cd = static_cast<iconv_t>(decoder.get());
        for (unsigned b = 0; b < 256; ++b) {
            if (isCp932LeadByte(static_cast<unsigned char>(b))) continue;
            decodeRun(cd, std::string(1, static_cast<char>(b)), 1, &single[b]);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isCp932LeadByte(static_cast<unsigned char>(lead))) continue;
            std::string row;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                row += static_cast<char>(lead);
                row += static_cast<char>(trail);
            }
            decodeRun(cd, row, 2, &pair[lead << 8 | 0x40]);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) pair[lead << 8 | 0x7F] = kNoChar;
        buildCodes();
    }

    // A character with two codes takes the lowest one outside rows 0xED and 0xEE (those rows repeat
    // the IBM extension): the choice of Windows and of iconv alike.
    void buildCodes() {
        const auto assign = [this](char16_t c, std::uint16_t value) {
            if (c != kNoChar && code[c] == kNoCode) code[c] = value;
        };
        for (unsigned b = 0; b < 256; ++b) assign(single[b], static_cast<std::uint16_t>(b));
        for (const bool repeatedRows : {false, true}) {
            for (unsigned value = 0x8140; value <= 0xFCFC; ++value) {
                const bool repeated = (value >> 8) == 0xED || (value >> 8) == 0xEE;
                if (repeated == repeatedRows) assign(pair[value], static_cast<std::uint16_t>(value));
            }
        }
        const Iconv encoder = openIconv("CP932", "UTF-16LE");
        for (const char16_t c : kCompatibilityCharacters) {
            iconv(static_cast<iconv_t>(encoder.get()), nullptr, nullptr, nullptr, nullptr);
            char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
            char out[4];
            char* inPtr = in;
            char* outPtr = out;
            std::size_t inLeft = 2, outLeft = sizeof out;
            if (iconv(static_cast<iconv_t>(encoder.get()), &inPtr, &inLeft, &outPtr, &outLeft) ==
                static_cast<std::size_t>(-1)) {
                continue;
            }
            const auto byte = [&](int k) { return static_cast<unsigned char>(out[k]); };
            code[c] = outPtr - out == 1 ? byte(0) : static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
        }
    }
};

const Tables& tables() {
    static const auto instance = std::make_unique<const Tables>();
    return *instance;
}

}  // namespace

bool isCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::u16string decodeCp932(std::string_view bytes) {
    const Tables& t = tables();
    std::u16string out;
    out.resize(bytes.size());
    std::size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char b = p[i];
        char16_t c;
        if (!isCp932LeadByte(b)) {
            c = t.single[b];
            ++i;
        } else if (i + 1 < size && isTrailByte(p[i + 1])) {
            c = t.pair[b << 8 | p[i + 1]];
            i += 2;
        } else {
            // A lead byte without a trail byte is one bad sequence; the byte after it is read on its own.
            c = kNoChar;
            ++i;
        }
        out[n++] = c == kNoChar ? kReplacement : c;
    }
    out.resize(n);
    return out;
}

std::string encodeCp932(std::u16string_view text) {
    const Tables& t = tables();
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // A surrogate pair is one character outside the code page: one "?".
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
        }
        const std::uint16_t code = t.code[c];
        if (code == kNoCode) {
            out += '?';
        } else if (code > 0xFF) {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        } else {
            out += static_cast<char>(code);
        }
    }
    return out;
}

std::optional<std::uint16_t> cp932Code(char16_t c) {
    const std::uint16_t code = tables().code[c];
    if (code == kNoCode) return std::nullopt;
    return code;
}

}  // namespace common
