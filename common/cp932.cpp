#include "common/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "common/iconv_text.h"

namespace common {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kNoChar = 0xFFFF;       // no CP932 sequence decodes to U+FFFF
constexpr std::uint16_t kNoCode = 0xFFFF;  // no CP932 code is 0xFFFF (trail bytes end at 0xFC)

Iconv openOrThrow(const char* to, const char* from) {
    Iconv cd = openIconv(to, from);
    if (!cd) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return cd;
}

bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

/// Decodes a run of sequences of `width` bytes each, every one giving one UTF-16 unit, into `out`
/// (kNoChar where iconv refuses one). One iconv call covers every stretch of valid sequences.
void decodeRun(iconv_t cd, std::string in, std::size_t width, char16_t* out) {
    const std::size_t count = in.size() / width;
    std::size_t done = 0;  // sequences handled
    while (done < count) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = in.data() + done * width;
        std::size_t inLeft = in.size() - done * width;
        char buffer[2 * 256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
        const std::size_t converted = static_cast<std::size_t>(outPtr - buffer) / 2;
        for (std::size_t k = 0; k < converted; ++k) {
            out[done + k] = static_cast<char16_t>(static_cast<unsigned char>(buffer[2 * k]) |
                                                  static_cast<unsigned char>(buffer[2 * k + 1]) << 8);
        }
        done += converted;
        if (stopped && done < count) out[done++] = kNoChar;
    }
}

// The tables are filled from iconv as they are needed: the single bytes at once, one row of two-byte
// codes at a time for decoding, one character at a time for encoding. A short text thus costs a few
// iconv calls, a whole dictionary about a millisecond; after that no iconv call is made.
class Codec {
  public:
    constexpr Codec() = default;

    char16_t single(unsigned char b) {
        if (!singlesReady_.load(std::memory_order_acquire)) fillSingles();
        return single_[b];
    }

    char16_t pair(unsigned char lead, unsigned char trail) {
        if (!rowReady_[lead].load(std::memory_order_acquire)) fillRow(lead);
        return pair_[lead << 8 | trail];
    }

    /// The code of a character, or kNoCode.
    std::uint16_t code(char16_t c) {
        std::uint16_t stored = code_[c].load(std::memory_order_relaxed);
        if (stored == 0) stored = fillCode(c);
        return static_cast<std::uint16_t>(stored == kNoCode ? kNoCode : stored - 1);
    }

  private:
    // Called with the mutex held.
    void openDescriptors() {
        if (!decoder_) decoder_ = openOrThrow("UTF-16LE", "CP932");
        if (!encoder_) encoder_ = openOrThrow("CP932", "UTF-16LE");
    }

    void fillSingles() {
        const std::lock_guard lock(mutex_);
        if (singlesReady_.load(std::memory_order_relaxed)) return;
        openDescriptors();
        std::string bytes;
        for (unsigned b = 0; b < 256; ++b) {
            if (!isCp932LeadByte(static_cast<unsigned char>(b))) bytes += static_cast<char>(b);
        }
        std::array<char16_t, 256> decoded{};
        decodeRun(handle(decoder_), bytes, 1, decoded.data());
        std::fill(std::begin(single_), std::end(single_), kNoChar);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            single_[static_cast<unsigned char>(bytes[i])] = decoded[i];
        singlesReady_.store(true, std::memory_order_release);
    }

    void fillRow(unsigned char lead) {
        const std::lock_guard lock(mutex_);
        if (rowReady_[lead].load(std::memory_order_relaxed)) return;
        openDescriptors();
        std::string row;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            row += static_cast<char>(lead);
            row += static_cast<char>(trail);
        }
        decodeRun(handle(decoder_), row, 2, &pair_[lead << 8 | 0x40]);
        pair_[lead << 8 | 0x7F] = kNoChar;
        rowReady_[lead].store(true, std::memory_order_release);
    }

    // iconv's encoder is the reference: it also writes the usual one-way equivalents (U+00A5 as 0x5C,
    // U+2212 as 0x817C) and picks one code for a character with two (the IBM form of the NEC-selected
    // kanji).
    std::uint16_t fillCode(char16_t c) {
        const std::lock_guard lock(mutex_);
        openDescriptors();
        std::uint16_t stored = kNoCode;
        if (c < 0xD800 || c > 0xDFFF) {
            iconv(handle(encoder_), nullptr, nullptr, nullptr, nullptr);
            char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
            char out[4];
            char* inPtr = in;
            char* outPtr = out;
            std::size_t inLeft = sizeof in, outLeft = sizeof out;
            if (iconv(handle(encoder_), &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
                const auto byte = [&](int k) { return static_cast<unsigned char>(out[k]); };
                const unsigned value = outPtr - out == 1 ? byte(0) : (byte(0) << 8 | byte(1));
                stored = static_cast<std::uint16_t>(value + 1);
            }
        }
        code_[c].store(stored, std::memory_order_relaxed);
        return stored;
    }

    std::mutex mutex_;  // guards the iconv descriptors and the filling of the tables
    Iconv decoder_;
    Iconv encoder_;
    std::atomic<bool> singlesReady_{false};
    char16_t single_[256]{};
    std::array<std::atomic<bool>, 256> rowReady_{};
    char16_t pair_[0x10000]{};                                // index: lead * 256 + trail
    std::array<std::atomic<std::uint16_t>, 0x10000> code_{};  // 0: not asked yet; else code + 1, or kNoCode
};

// Zero-initialised static storage: a page of the tables is touched only once it fills.
constinit Codec gCodec;

Codec& codec() { return gCodec; }

}  // namespace

bool isCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::u16string decodeCp932(std::string_view bytes) {
    std::u16string out;
    appendCp932(bytes, out);
    return out;
}

void appendCp932(std::string_view bytes, std::u16string& out) {
    Codec& c = codec();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    // A block at a time: never more characters than bytes, so room for that many is made and then cut to
    // what was written; a long text of two-byte characters touches little more memory than it needs.
    constexpr std::size_t kBlock = 1 << 16;
    for (std::size_t i = 0; i < size;) {
        const std::size_t blockEnd = std::min(size, i + kBlock);
        std::size_t n = out.size();
        out.resize(n + (blockEnd - i));
        while (i < blockEnd) {
            const unsigned char b = p[i];
            char16_t decoded;
            if (!isCp932LeadByte(b)) {
                decoded = c.single(b);
                ++i;
            } else if (i + 1 < size && isTrailByte(p[i + 1])) {
                decoded = c.pair(b, p[i + 1]);
                // A code that is not assigned leaves an ASCII trail byte to be read on its own, as the
                // usual decoders do: "x\x88Ay" keeps its "A".
                i += decoded == kNoChar && p[i + 1] < 0x80 ? 1 : 2;
            } else {
                // A lead byte without a trail byte is one bad sequence; the byte after it is read on its own.
                decoded = kNoChar;
                ++i;
            }
            out[n++] = decoded == kNoChar ? kReplacement : decoded;
        }
        out.resize(n);
    }
}

std::string encodeCp932(std::u16string_view text) {
    Codec& c = codec();
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        // A surrogate pair is one character outside the code page: one "?".
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;
        }
        const std::uint16_t code = c.code(ch);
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
    const std::uint16_t code = codec().code(c);
    if (code == kNoCode) return std::nullopt;
    return code;
}

}  // namespace common
