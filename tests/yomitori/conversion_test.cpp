/*
 * Drives the conversion routines through an ImeConnection opened on FakeReading, so each expected
 * output follows from a small table of readings and from how often the service is asked. The
 * segment cases show that for each kanji run the service is asked for the run with the text up to
 * the next run, then, if that text is not empty, for that text alone. The run becomes the front of
 * the first answer before the tail's reading, while the tail is copied from the line as it was.
 * Other tests cover whole-line conversion, a missing service, the reading buffer's growth and
 * mapText.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/cp932.h"
#include "common/lcmap.h"
#include "common/utf.h"
#include "fake_reading.h"
#include "yomitori/ime_connection.h"

namespace yomitori {
namespace {

using namespace std::string_literals;
using testing::FakeReading;

std::string cp932(std::u16string_view text) { return common::encodeCp932(text); }

// The readings map holds the exact UTF-16 text asked; FakeReading answers nothing for any other
// text, so a missing key drives the path where the service has no reading.
struct SegmentCase {
    const char* name;
    std::map<std::u16string, std::u16string> readings;
    std::string line;  // CP932
    std::string expected;
    int calls;  // how often the reading service is asked
};

// In the worked example, 日本語 is asked with "を" and then "を" alone, giving にほんご; 話 is asked with
// "す\n" and then "す\n", giving はな before the copied す\n: four calls in all.
const SegmentCase kSegmentCases[] = {
    {"worked example",
     {{u"日本語を", u"にほんごを"}, {u"を", u"を"}, {u"話す\n", u"はなす\n"}, {u"す\n", u"す\n"}},
     cp932(u"日本語を話す\n"),
     cp932(u"にほんごをはなす\n"),
     4},
    {"no kanji: the service is not asked",
     {},
     cp932(u"かなｶﾅ abc ＡＢＣ、。\n"),
     cp932(u"かなｶﾅ abc ＡＢＣ、。\n"),
     0},
    {"text before the first kanji comes first, unchanged",
     {{u"漢字です\n", u"かんじです\n"}, {u"です\n", u"です\n"}},
     cp932(u"abc ｶﾀｶﾅ漢字です\n"),
     cp932(u"abc ｶﾀｶﾅかんじです\n"),
     2},
    {"々 belongs to the run; 〆 and 〇 do not",
     {{u"時々〆〇", u"ときどき〆〇"}, {u"〆〇", u"〆〇"}},
     cp932(u"時々〆〇"),
     cp932(u"ときどき〆〇"),
     2},
    {"熙 (0xEA9F) is not kanji, 龠 (0xEA9E) is",
     {{u"龠熙", u"やく熙"}, {u"熙", u"熙"}},
     cp932(u"龠熙"),
     cp932(u"やく熙"),
     2},
    {"run at the very end: one call, its whole reading",
     {{u"日本語", u"にほんご"}},
     cp932(u"は日本語"),
     cp932(u"はにほんご"),
     1},
    {"two runs around one kana: the kana once, unchanged",
     {{u"山と", u"やまと"}, {u"と", u"と"}, {u"川", u"かわ"}},
     cp932(u"山と川"),
     cp932(u"やまとかわ"),
     3},
    {"only the run is taken from the reading; the following text passes as it was read",
     {{u"漢字ｶﾅＡ\n", u"かんじかなえー\n"}, {u"ｶﾅＡ\n", u"かなえー\n"}},
     cp932(u"漢字ｶﾅＡ\n"),
     cp932(u"かんじｶﾅＡ\n"),
     2},
    {"no reading for the run with its text: the run stays",
     {{u"す", u"す"}},
     cp932(u"話す"),
     cp932(u"話す"),
     1},
    {"no reading for the following text: the run stays",
     {{u"話す", u"はなす"}},
     cp932(u"話す"),
     cp932(u"話す"),
     2},
    {"a tail reading longer than the whole: the run stays",
     {{u"話す", u"はなす"}, {u"す", u"すすすす"}},
     cp932(u"話す"),
     cp932(u"話す"),
     2},
    {"invalid bytes around a run pass unchanged",
     {{u"日本\uFFFD\uFFFD", u"にほん??"}, {u"\uFFFD\uFFFD", u"??"}},
     "\x80" + cp932(u"日本") + "\xA0\xFF",
     "\x80" + cp932(u"にほん") + "\xA0\xFF",
     2},
    {"a lead byte at the end of the line is one byte",
     {{u"語\uFFFD", u"ご?"}, {u"\uFFFD", u"?"}},
     cp932(u"語") + "\x82",
     cp932(u"ご") + "\x82",
     2},
    {"a zero byte passes",
     {{u"語\0"s, u"ご\0"s}, {u"\0"s, u"\0"s}, {u"語", u"ご"}},
     cp932(u"語\0語"s),
     cp932(u"ご\0ご"s),
     3},
};

// Invalid bytes reach the service as U+FFFD, as the keys show, yet come out as the original bytes.
TEST(ConvertBySegments, ReplacesEachKanjiRunByItsReading) {
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        ImeConnection ime;
        ASSERT_TRUE(openIme(ime, std::make_unique<FakeReading>(c.readings, &calls)));
        GrowBuffer output;
        // The expected text holds only if the conversion starts the buffer afresh instead of
        // appending to it.
        output.setText("left over from the line before");
        convertBySegments(ime, output, c.line);
        EXPECT_EQ(output.text(), c.expected);
        EXPECT_EQ(calls, c.calls);
        closeIme(ime);
    }
}

// Five hundred runs, each followed by と, check that the pieces stay in order over a 1000-character
// line.
TEST(ConvertBySegments, LongLineWithManyRuns) {
    std::u16string line, expected;
    for (int i = 0; i < 500; ++i) {
        line += u"山と";
        expected += u"やまと";
    }
    ImeConnection ime;
    openIme(ime, std::make_unique<FakeReading>(std::map<std::u16string, std::u16string>{
                     {u"山と", u"やまと"}, {u"と", u"と"}, {u"山", u"やま"}}));
    GrowBuffer output;
    convertBySegments(ime, output, cp932(line));
    EXPECT_EQ(output.text(), cp932(expected));
}

// Whole-line mode asks once for the entire line; with no reading the line is kept as it came.
TEST(ConvertWholeLine, TakesTheReadingOrKeepsTheLine) {
    const struct {
        std::map<std::u16string, std::u16string> readings;
        std::string line, expected;
    } cases[] = {
        {{{u"日本語を話す\n", u"にほんごをはなす\n"}},
         cp932(u"日本語を話す\n"),
         cp932(u"にほんごをはなす\n")},
        {{}, cp932(u"日本語を話す\n"), cp932(u"日本語を話す\n")},
        {{{u"語", u"ゔ"}}, cp932(u"語"), "?"},  // a reading CP932 cannot hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ImeConnection ime;
        openIme(ime, std::make_unique<FakeReading>(c.readings));
        GrowBuffer output;
        convertWholeLine(ime, output, c.line);
        EXPECT_EQ(output.text(), c.expected);
    }
}

// openIme fails without a service, yet the connection still answers: getReading gives nothing,
// conversion copies the line, and closeIme accepts it.
TEST(ImeConnection, WithoutAServiceNothingIsRead) {
    ImeConnection ime;
    EXPECT_FALSE(openIme(ime, nullptr));
    EXPECT_EQ(getReading(ime, cp932(u"日本")), std::nullopt);
    GrowBuffer output;
    convertWholeLine(ime, output, cp932(u"日本\n"));
    EXPECT_EQ(output.text(), cp932(u"日本\n"));
    closeIme(ime);
}

// The longest reading, eight kana, is 16 CP932 bytes; the capacity of 17 is those bytes plus one,
// and it holds for shorter and empty readings until closeIme frees it to 0.
TEST(ImeConnection, ReadingBufferGrowsToTheLongestReading) {
    ImeConnection ime;
    openIme(ime, std::make_unique<FakeReading>(std::map<std::u16string, std::u16string>{
                     {u"長", u"ながいながいよみ"}, {u"短", u"た"}, {u"空", u""}}));
    EXPECT_EQ(getReading(ime, cp932(u"長")), cp932(u"ながいながいよみ"));
    const std::size_t capacity = ime.reading.capacity();
    EXPECT_EQ(capacity, 17u);
    EXPECT_EQ(getReading(ime, cp932(u"短")), cp932(u"た"));
    EXPECT_EQ(getReading(ime, cp932(u"空")), "");  // an empty reading is a reading
    EXPECT_EQ(ime.reading.capacity(), capacity);
    closeIme(ime);
    EXPECT_EQ(ime.reading.capacity(), 0u);
}

// Hiragana with katakana gives no result, even with half width added; in the half-width case ガ
// becomes two characters, ｶﾞ.
TEST(MapText, MapsCp932TextWithTheLineFlags) {
    const struct {
        std::uint32_t flags;
        std::u16string in;
        std::optional<std::u16string> out;
    } cases[] = {
        {common::kMapKatakana, u"にほんごをはなす\n", u"ニホンゴヲハナス\n"},
        {common::kMapKatakana | common::kMapHalfWidth, u"がっこうガＡ\r\n", u"ｶﾞｯｺｳｶﾞA\r\n"},
        {common::kMapHiragana | common::kMapFullWidth, u"ｶﾞ a", u"が\u3000ａ"},
        {common::kMapUpperCase, u"abc", u"ABC"},
        {common::kMapHiragana | common::kMapKatakana, u"あ", std::nullopt},
        {common::kMapHiragana | common::kMapKatakana | common::kMapHalfWidth, u"あ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.in));
        const auto mapped = mapText(cp932(c.in), c.flags);
        ASSERT_EQ(mapped.has_value(), c.out.has_value());
        if (mapped) {
            EXPECT_EQ(*mapped, cp932(*c.out));
        }
    }
    EXPECT_EQ(mapText("\x80\x82", common::kMapKatakana), "??");  // invalid bytes cannot be mapped
}

}  // namespace
}  // namespace yomitori
