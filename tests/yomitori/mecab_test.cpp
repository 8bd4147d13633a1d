#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/cp932.h"
#include "common/utf.h"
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

TEST_F(MecabTest, InvalidBytesNeverStopTheReading) {
    EXPECT_EQ(getReading(ime_, "\x80" + cp932(u"日本") + "\x82"), "?" + cp932(u"にっぽん") + "?");
}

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

TEST(MecabReading, MissingDictionaryFailsToOpen) {
    const char* saved = std::getenv("MECABRC");
    const std::string savedValue = saved ? saved : "";
    char rc[] = "/tmp/yomitori-mecabrc-XXXXXX";
    const int fd = ::mkstemp(rc);
    ASSERT_GE(fd, 0);
    const std::string contents = "dicdir = /nonexistent/mecab/dic\n";
    ASSERT_EQ(::write(fd, contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    ::close(fd);
    ::setenv("MECABRC", rc, 1);
    std::string error;
    EXPECT_EQ(openMecabReading(error), nullptr);
    EXPECT_FALSE(error.empty());
    if (saved) {
        ::setenv("MECABRC", savedValue.c_str(), 1);
    } else {
        ::unsetenv("MECABRC");
    }
    ::unlink(rc);
}

}  // namespace
}  // namespace yomitori
