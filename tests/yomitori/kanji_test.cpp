/*
 * Checks the CP932 kanji test on two-byte codes and the scans that find the next kanji run from a
 * byte offset and skip to its end. The codes sit on both sides of each edge: 0x889F, 0x9872,
 * 0x989F, 0xEA9E and 0x8158 are kanji, while their outer neighbours, 0xED40 and 0xFA5C are not.
 */
#include "yomitori/kanji.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp932.h"

namespace yomitori {
namespace {

std::string cp932(std::u16string_view text) { return common::encodeCp932(text); }

TEST(Kanji, ByCode) {
    const struct {
        unsigned code;
        bool kanji;
    } cases[] = {
        {0x889E, false}, {0x889F, true},  {0x9872, true},  {0x9873, false}, {0x989E, false},
        {0x989F, true},  {0xEA9E, true},  {0xEA9F, false}, {0xEAA4, false}, {0x8158, true},
        {0x8159, false}, {0x815A, false}, {0xED40, false}, {0xFA5C, false}, {0x82A0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The lead byte comes first, then the trail byte.
        const std::string bytes = {static_cast<char>(c.code >> 8), static_cast<char>(c.code & 0xFF)};
        EXPECT_EQ(isKanji(bytes, 0), c.kanji);
    }
}

TEST(Kanji, FindAndSkipRuns) {
    const struct {
        std::string line;
        // found is the offset of the first kanji at or after from, or the line's size if there is
        // none: in "aかな日本語を" one byte and two kana put 日 at 5, and three kanji end the run at 11.
        std::size_t from, found, runEnd;
    } cases[] = {
        {"", 0, 0, 0},
        {cp932(u"abc"), 0, 3, 3},
        {cp932(u"aかな日本語を"), 0, 5, 11},
        {cp932(u"時々〆"), 0, 0, 4},
        {cp932(u"〆〇熙龠"), 0, 6, 8},
        {"\x82", 0, 1, 1},                    // a lead byte at the end is one byte
        {"a\x82" + cp932(u"日本"), 0, 6, 6},  // the lead byte takes the next byte as its trail
        {cp932(u"ｶﾀ漢"), 0, 2, 4},
        {cp932(u"漢字") + "\x88", 0, 0, 4},  // a run stops before a lone lead byte
        {cp932(u"山と川"), 2, 4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::size_t found = findKanji(c.line, c.from);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(skipKanji(c.line, found), c.runEnd);
    }
}

}  // namespace
}  // namespace yomitori
