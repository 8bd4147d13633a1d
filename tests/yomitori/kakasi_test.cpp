// KAKASI through its library, and the chain the program uses (MeCab, then KAKASI) on the words MeCab's
// dictionary cannot read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/cp932.h"
#include "common/utf.h"
#include "yomitori/ime_connection.h"
#include "yomitori/kakasi_reading.h"
#include "yomitori/mecab_reading.h"
#include "yomitori/reading_chain.h"

namespace yomitori {
namespace {

using namespace std::string_literals;

TEST(KakasiReading, ReadsKanjiAndKeepsTheRest) {
    const auto kakasi = openKakasiReading();
    ASSERT_NE(kakasi, nullptr);
    const struct {
        std::u16string text;
        std::optional<std::u16string> reading;
    } cases[] = {
        {u"催淫", u"さいいん"},
        {u"亜剌比亜", u"あらびあ"},
        {u"漢字をカタカナとｶﾀｶﾅ ABC\n", u"かんじをカタカナとｶﾀｶﾅ ABC\n"},
        {u"", u""},
        {u"漢\0字"s, std::nullopt},  // KAKASI stops at a zero
        {u"①漢字", std::nullopt},    // EUC-JP cannot hold it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.text));
        EXPECT_EQ(kakasi->reading(c.text), c.reading);
    }
}

TEST(KakasiReading, OneAtATimeAndOpenAgainAfterward) {
    {
        const auto first = openKakasiReading();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(openKakasiReading(), nullptr);  // its state is the process's
        EXPECT_EQ(first->reading(u"漢字"), u"かんじ");
    }
    const auto again = openKakasiReading();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->reading(u"漢字"), u"かんじ");
}

TEST(KakasiReading, MissingDictionaryIsNoService) {
    // KAKASI itself would end the process on opening it.
    const char* saved = std::getenv("ITAIJIDICTPATH");
    const std::string savedValue = saved ? saved : "";
    ::setenv("ITAIJIDICTPATH", "/nonexistent/itaijidict", 1);
    EXPECT_EQ(openKakasiReading(), nullptr);
    if (saved) {
        ::setenv("ITAIJIDICTPATH", savedValue.c_str(), 1);
    } else {
        ::unsetenv("ITAIJIDICTPATH");
    }
    const auto kakasi = openKakasiReading();
    ASSERT_NE(kakasi, nullptr);
    EXPECT_EQ(kakasi->reading(u"漢字"), u"かんじ");
}

class ChainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(openIme(ime_, chainReadings(openMecabReading(error), openKakasiReading))) << error;
    }
    void TearDown() override { closeIme(ime_); }

    std::string convert(std::u16string_view line, bool wholeLine = false) {
        GrowBuffer output;
        if (wholeLine) {
            convertWholeLine(ime_, output, common::encodeCp932(line));
        } else {
            convertBySegments(ime_, output, common::encodeCp932(line));
        }
        return std::string(output.text());
    }

    ImeConnection ime_;
};

TEST_F(ChainTest, WordsMecabCannotRead) {
    const struct {
        std::u16string line, reading;
    } cases[] = {
        {u"催淫剤", u"さいいんざい"},
        {u"中々\n", u"なかなか\n"},
        {u"催淫剤を飲む。\n", u"さいいんざいをのむ。\n"},
        {u"催淫剤１錠", u"さいいんざい１じょう"},  // MeCab still reads what follows the run
        {u"日本語を話す\n", u"にほんごをはなす\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.line));
        EXPECT_EQ(convert(c.line), common::encodeCp932(c.reading));
    }
    // A whole line gets the same chain.
    EXPECT_EQ(convert(u"催淫剤と中々\n", true), common::encodeCp932(u"さいいんざいとなかなか\n"));
}

}  // namespace
}  // namespace yomitori
