/*
 * Tests the MeCab reading service through a live ImeConnection, and the helpers that turn MeCab's
 * morphemes into a reading. readingField takes the reading column from a comma-separated feature
 * string, and assembleReading copies the text between morphemes unchanged while replacing each
 * surface by its reading in hiragana. A repetition mark after a word repeats that word's reading.
 * The last test points MECABRC at a dictionary folder that does not exist, to see the service take
 * the first usable folder from a list it is given.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp932.h"
#include "common/utf.h"
#include "tests/support/environment.h"
#include "tests/support/temp_dir.h"
#include "yomitori/ime_connection.h"
#include "yomitori/mecab_reading.h"

namespace yomitori {
namespace {

using namespace std::string_literals;

std::string cp932(std::u16string_view text) { return common::encodeCp932(text); }

class MecabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(openIme(ime_, openMecabReading(error))) << error;
    }
    void TearDown() override { closeIme(ime_); }

    ImeConnection ime_;
};

TEST_F(MecabTest, ReadingsOfCommonWords) {
    const struct {
        std::u16string text, reading;
    } cases[] = {
        {u"日本語", u"にほんご"},
        {u"話す", u"はなす"},
        {u"今日", u"きょう"},
        {u"学生", u"がくせい"},
        {u"日本語を話す\n", u"にほんごをはなす\n"},
        {u"カタカナ", u"かたかな"},
        {u"今日は 学生\t です\n", u"きょうは がくせい\t です\n"},  // what MeCab skips stays
        {u"ABC ｶﾀｶﾅ　x", u"ABC ｶﾀｶﾅ　x"},                          // no reading: the surface stays
        {u"本\0本"s, u"ほん\0ほん"s},
        {u"\n", u"\n"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.text));
        EXPECT_EQ(getReading(ime_, cp932(c.text)), cp932(c.reading));
    }
}

TEST_F(MecabTest, ConvertsTheWorkedExample) {
    GrowBuffer output;
    convertBySegments(ime_, output, cp932(u"日本語を話す\n"));
    EXPECT_EQ(output.text(), cp932(u"にほんごをはなす\n"));
    convertBySegments(ime_, output, cp932(u"今日は学生です。"));
    EXPECT_EQ(output.text(), cp932(u"きょうはがくせいです。"));
}

// The 0x80 byte and the lone 0x82 at the end each come back as "?", and the rest is still read.
TEST_F(MecabTest, InvalidBytesNeverStopTheReading) {
    EXPECT_EQ(getReading(ime_, "\x80" + cp932(u"日本") + "\x82"), "?" + cp932(u"にっぽん") + "?");
}

// The reading is the eighth field; with fewer fields it is empty. A quoted field may hold commas,
// and a doubled quote inside quotes stands for one quote.
TEST(MecabReading, ReadingField) {
    const struct {
        std::string features, reading;
    } cases[] = {
        {"名詞,一般,*,*,*,*,日本語,ニホンゴ,ニホンゴ", "ニホンゴ"},
        {"名詞,固有名詞,組織,*,*,*,*", ""},
        {"記号,一般,*,*,*,*,*,*,*", ""},
        {"記号,一般,*,*,*,*,\",\",\"A,B\",x", "A,B"},
        {"記号,一般,*,*,*,*,\"\"\"\",\"\"\"\"", "\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.features);
        EXPECT_EQ(readingField(c.features), c.reading);
    }
}

// Offsets and lengths are UTF-8 byte positions: 日本 spans bytes 1 to 6 and 語 8 to 10, so the space
// and line feed between pass as they are; x has no reading field and keeps its surface, and the
// morpheme at 100 adds nothing.
TEST(MecabReading, AssembleKeepsWhatLiesBetweenMorphemes) {
    const std::string text = " 日本\n語x ";
    const std::vector<Morpheme> morphemes = {
        {1, 6, "名詞,一般,*,*,*,*,日本,ニッポン,ニッポン"},
        {8, 3, "名詞,一般,*,*,*,*,語,ゴ,ゴ"},
        {11, 1, "名詞,固有名詞,組織,*,*,*,*"},
        {100, 1, "out of the text"},
    };
    EXPECT_EQ(assembleReading(text, morphemes), u" にっぽん\nごx ");
}

TEST(MecabReading, RepetitionMarkRepeatsTheWordBefore) {
    // Surfaces are two-character pieces of "中々部分々々x々民主々義"; each mark comes as MeCab gives it.
    const std::string text = "中々部分々々x々民主々";
    // The two marks after 部分 give one repetition, ぶぶんぶぶん, and the mark at 28 has only seven
    // feature fields yet still repeats みんしゅ.
    const std::vector<Morpheme> morphemes = {
        {0, 3, "名詞,一般,*,*,*,*,中,ナカ,ナカ"},
        {3, 3, "記号,一般,*,*,*,*,々,々,々"},
        {6, 6, "名詞,一般,*,*,*,*,部分,ブブン,ブブン"},
        {12, 3, "記号,一般,*,*,*,*,々,々,々"},
        {15, 3, "記号,一般,*,*,*,*,々,々,々"},
        {18, 1, "名詞,固有名詞,組織,*,*,*,*"},
        {19, 3, "記号,一般,*,*,*,*,々,々,々"},
        {22, 6, "名詞,一般,*,*,*,*,民主,ミンシュ,ミンシュ"},
        {28, 3, "記号,一般,*,*,*,*,*"},
    };
    // After "x" (no kanji) the mark stays; a mark without a reading field repeats too.
    EXPECT_EQ(assembleReading(text, morphemes), u"なかなかぶぶんぶぶんx々みんしゅみんしゅ");
    // A blank between the word and the mark: no repetition.
    EXPECT_EQ(assembleReading(
                  "中 々", {{0, 3, "名詞,一般,*,*,*,*,中,ナカ,ナカ"}, {4, 3, "記号,一般,*,*,*,*,々,々,々"}}),
              u"なか 々");
}

/// Points MECABRC at a configuration whose dictionary folder does not exist, for the object's life.
class UnusableDefaultDictionary {
  public:
    UnusableDefaultDictionary() {
        ::setenv("MECABRC", dir_.write("mecabrc", "dicdir = /nonexistent/mecab/dic\n").c_str(), 1);
    }

  private:
    // Declared before dir_, saved_ records MECABRC before the constructor changes it, and is
    // destroyed last, so the old value comes back after the folder is gone.
    const mirta7::testing::SavedEnvironment saved_{"MECABRC"};
    const mirta7::testing::TempDir dir_{"mecabrc"};
};

TEST(MecabReading, FallsBackToAnInstalledDictionary) {
    const std::string installed = "/var/lib/mecab/dic/ipadic-utf8";
    if (!std::filesystem::exists(installed + "/sys.dic")) GTEST_SKIP() << installed << " is not installed";
    const UnusableDefaultDictionary unusable;
    std::string error;
    // With no folders to fall back on, opening fails and leaves MeCab's error text.
    EXPECT_EQ(openMecabReading(error, {}), nullptr);
    EXPECT_NE(error, "");  // MeCab's own words for what went wrong
    // The EUC-JP ipadic is no fallback either.
    EXPECT_EQ(openMecabReading(error, {"/nonexistent", "/var/lib/mecab/dic/ipadic"}), nullptr);

    // The missing folder is passed over and the installed UTF-8 dictionary serves.
    const auto reading = openMecabReading(error, {"/nonexistent", installed});
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->reading(u"日本語"), u"にほんご");
}

}  // namespace
}  // namespace yomitori
