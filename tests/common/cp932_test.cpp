/*
 * Tests the CP932 codec. Bytes and UTF-16 text must round-trip, decoding gives one U+FFFD per
 * invalid sequence, and encoding gives '?' for each character the code page lacks. It also covers
 * the single-character code lookup and the lead-byte test. Larger sweeps decode every two-byte
 * code and encode it back, fill the conversion tables from four threads at once, and compare every
 * BMP character and code with the system iconv converter for CP932.
 */
#include "common/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <thread>
#include <vector>

namespace common {
namespace {

using namespace std::string_literals;

// One pair of CP932 bytes and UTF-16 text. A test may check it both ways, only decoding, or only
// encoding.
struct CodecCase {
    std::string bytes;
    std::u16string text;
};

// Bytes that decode and encode back to themselves.
const CodecCase kRoundTrips[] = {
    {"", u""},
    {"abc\r\n", u"abc\r\n"},
    {"\x93\xfa\x96\x7b\x8c\xea", u"日本語"},
    {"\x82\xa0\x83\x41", u"あア"},
    {"\xb6\xde\xca\xdf", u"ｶﾞﾊﾟ"},
    {"\x81\x40\x81\x60\x81\x5f", u"\u3000～＼"},
    {"a\0b"s, u"a\0b"s},
    {"\x87\x40\xfa\x40\xfa\x5c", u"①ⅰ纊"},
    {"\x5c\x7e", u"\\~"},
};

// Each case is checked in both directions, so the text must encode to exactly the bytes shown. An
// embedded NUL is kept, and the backslash and tilde bytes stay ASCII characters.
TEST(Cp932, RoundTrips) {
    for (const CodecCase& c : kRoundTrips) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(decodeCp932(c.bytes), c.text);
        EXPECT_EQ(encodeCp932(c.text), c.bytes);
    }
}

// A lead byte claims the next byte only when that byte can trail; otherwise the next byte is
// decoded on its own, as the newline, space and NUL cases show. A two-byte code with no character
// gives one replacement, and when its trail byte is ASCII that byte is then read as a character.
TEST(Cp932, InvalidBytesDecodeToOneReplacementEach) {
    const CodecCase cases[] = {
        {"\x80", u"\uFFFD"},  // unassigned single bytes
        {"a\xa0z\xfd\xfe\xff", u"a\uFFFDz\uFFFD\uFFFD\uFFFD"},
        {"\x82", u"\uFFFD"},  // lone lead byte at the end
        {"abc\x93", u"abc\uFFFD"},
        {"\x82\n", u"\uFFFD\n"},  // lead byte before a byte that cannot trail: the byte survives
        {"\x82\x20\x82\xa0", u"\uFFFD \u3042"},
        {"\x85\x80x", u"\uFFFDx"},  // unassigned two-byte code: one replacement
        {"\xeb\x9f\xeb\xfc", u"\uFFFD\uFFFD"},
        {"x\x88"
         "Ay",
         u"x\uFFFDAy"},  // an ASCII trail byte of no character is read on its own
        {"\x85\x40x", u"\uFFFD@x"},
        {"\xeb\x40\xeb\x41", u"\uFFFD@\uFFFDA"},
        {"\x82\x00z"s, u"\uFFFD\0z"s},  // NUL after a lead byte is kept
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(decodeCp932(c.bytes), c.text);
    }
}

// A character outside the BMP, given as a surrogate pair, encodes as a single '?', while each lone
// surrogate gives its own '?'.
TEST(Cp932, UnmappableCharactersEncodeAsQuestionMark) {
    const CodecCase cases[] = {
        {"?", u"\u00e9"},        {"a?b", u"a\u0101b"},
        {"?", u"\uFFFD"},        {"?", u"\xD83D\xDE00"},  // one character outside the BMP: one "?"
        {"??", u"\xD83D\xD83D"},                          // lone surrogates
        {"x?", u"x\xDC00"},      {"?\x82\xa0", u"ゔあ"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(encodeCp932(c.text), c.bytes);
    }
}

// cp932Code gives the code as one 16-bit number with the lead byte high, or just the byte for
// single-byte codes. Characters the code page lacks, including U+FFFD and a lone surrogate, give
// no value.
TEST(Cp932, CodeOfOneCharacter) {
    const struct {
        char16_t c;
        std::optional<std::uint16_t> code;
    } cases[] = {
        {u'A', 0x41},
        {u'\0', 0x00},
        {u'亜', 0x889F},
        {u'腕', 0x9872},
        {u'弌', 0x989F},
        {u'龠', 0xEA9E},
        {u'々', 0x8158},
        {u'ｱ', 0xB1},
        {u'｡', 0xA1},
        {u'ﾟ', 0xDF},
        {u'\t', 0x09},
        {u'あ', 0x82A0},
        {u'\u00e9', std::nullopt},
        {u'\uFFFD', std::nullopt},
        {u'\xD800', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(cp932Code(c.c), c.code);
    }
}

// Every one of the 256 byte values is checked, and only 0x81–0x9F and 0xE0–0xFC may count as lead
// bytes.
TEST(Cp932, LeadBytes) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(isCp932LeadByte(static_cast<unsigned char>(b)),
                  (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC));
    }
}

TEST(Cp932, EveryDecodedCharacterEncodesBackToAValidCode) {
    // Codes with two forms (NEC and IBM duplicates) may come back as the other form, never as "?".
    EXPECT_EQ(encodeCp932(decodeCp932("\xed\x40")), "\xfa\x5c");
    // Every lead byte is paired with every possible trail byte, 0x40–0xFC without 0x7F.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isCp932LeadByte(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            const std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string text = decodeCp932(bytes);
            if (text.front() == u'\uFFFD') continue;  // no character; an ASCII trail byte stands on its own
            SCOPED_TRACE(lead << 8 | trail);
            // A code that is a character decodes to one UTF-16 unit. Encoding it must not fall
            // back to '?', and decoding the result must give the same character, even when the
            // bytes differ.
            ASSERT_EQ(text.size(), 1u);
            const std::string back = encodeCp932(text);
            EXPECT_NE(back, "?");
            EXPECT_EQ(decodeCp932(back), text);
        }
    }
}

TEST(Cp932, TablesFillSafelyFromSeveralThreads) {
    // Every two-byte code and every character, asked for at once from four threads as the tables fill.
    std::string bytes;
    // Leads run from 0xFC down to 0x81, so the pairs also include bytes that are not lead bytes,
    // each followed by every trail value 0x40–0xFC.
    for (unsigned lead = 0xFC; lead >= 0x81; --lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            bytes += static_cast<char>(lead);
            bytes += static_cast<char>(trail);
        }
    }
    std::u16string characters;
    // Every UTF-16 unit from U+FFFF down to U+0001, lone surrogates included, goes to the encoder.
    for (unsigned c = 0xFFFF; c > 0; --c) characters += static_cast<char16_t>(c);
    std::vector<std::u16string> decoded(4);
    std::vector<std::string> encoded(4);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the results need no locking. After the joins, every
    // result must equal thread 0's.
    for (std::size_t t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            decoded[t] = decodeCp932(bytes);
            encoded[t] = encodeCp932(characters);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t t = 1; t < 4; ++t) {
        EXPECT_EQ(decoded[t], decoded[0]);
        EXPECT_EQ(encoded[t], encoded[0]);
    }
}

TEST(Cp932, AgreesWithIconvOnEveryCharacter) {
    // Both iconv descriptors must open or the test stops. The converter is given UTF-16LE, so each
    // character is passed low byte first.
    iconv_t toCp932 = iconv_open("CP932", "UTF-16LE");
    iconv_t fromCp932 = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(toCp932, reinterpret_cast<iconv_t>(-1));
    ASSERT_NE(fromCp932, reinterpret_cast<iconv_t>(-1));
    // convert resets the descriptor's shift state before each call, so a failed conversion leaves
    // nothing behind for the next one. It returns the output bytes, or no value when iconv reports
    // an error.
    const auto convert = [](iconv_t cd, std::string in) -> std::optional<std::string> {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char out[8];
        char* inPtr = in.data();
        char* outPtr = out;
        std::size_t inLeft = in.size(), outLeft = sizeof out;
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        return std::string(out, outPtr);
    };
    // Surrogates are skipped, since one alone is not a character iconv accepts. A character iconv
    // refuses must encode as "?".
    for (unsigned c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        SCOPED_TRACE(c);
        const auto expected = convert(toCp932, {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)});
        ASSERT_EQ(encodeCp932(std::u16string(1, static_cast<char16_t>(c))), expected.value_or("?"));
    }
    // Codes below 0x100 stand for single bytes, and the others for a lead byte followed by a trail
    // byte. A lone lead byte is skipped, and so is any pair whose lead or trail is out of range.
    for (unsigned code = 0; code < 0x10000; ++code) {
        const std::string bytes = code < 0x100
                                      ? std::string(1, static_cast<char>(code))
                                      : std::string{static_cast<char>(code >> 8), static_cast<char>(code)};
        if (code < 0x100 && isCp932LeadByte(static_cast<unsigned char>(code))) continue;
        if (code >= 0x100 && (!isCp932LeadByte(static_cast<unsigned char>(code >> 8)) ||
                              (code & 0xFF) < 0x40 || (code & 0xFF) > 0xFC || (code & 0xFF) == 0x7F)) {
            continue;
        }
        SCOPED_TRACE(code);
        const auto utf16 = convert(fromCp932, bytes);
        // A code iconv refuses is one replacement; an ASCII trail byte of it is read on its own.
        const char16_t trail = code >= 0x100 && (code & 0xFF) < 0x80 ? char16_t(code & 0xFF) : 0;
        // iconv's UTF-16LE output is rebuilt into one unit from its first two bytes, low byte
        // first.
        const std::u16string expected =
            utf16 ? std::u16string(1, static_cast<char16_t>(static_cast<unsigned char>((*utf16)[0]) |
                                                            static_cast<unsigned char>((*utf16)[1]) << 8))
                  : (trail ? std::u16string(u"\uFFFD") + trail : u"\uFFFD");
        ASSERT_EQ(decodeCp932(bytes), expected);
    }
    iconv_close(toCp932);
    iconv_close(fromCp932);
}

}  // namespace
}  // namespace common
