/*
 * Tests the search key built from a gloss. toNarrowKatakana narrows kana, full-width ASCII and
 * Japanese punctuation while keeping letter case. getkana splits the gloss at commas, drops
 * bracketed parts and spaces, maps what is left, and joins the parts with ";", which also goes at
 * both ends.
 */
#include "mirta7/dictionary/gloss_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "test_support.h"

namespace mirta7 {
namespace {

using testing::utf8;

TEST(ToNarrowKatakana, MapsKanaWidthButNotCase) {
    const struct {
        std::u16string in;
        std::u16string out;
    } cases[] = {
        {u"いぬ", u"ｲﾇ"},  {u"ガッコウ", u"ｶﾞｯｺｳ"}, {u"ぱん", u"ﾊﾟﾝ"},  {u"ＡＢｃ１＊", u"ABc1*"},
        {u"\u3000", u" "}, {u"犬", u"犬"},          {u"Bona", u"Bona"}, {u"、。「」", u"､｡｢｣"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.in));
        EXPECT_EQ(utf8(toNarrowKatakana(c.in)), utf8(c.out));
    }
}

// Any of ( { [ （ 《 【 opens a dropped part, and any closing bracket ends it; a closing bracket
// without an opening one is simply removed. Both ASCII and ideographic spaces go, a tab stays, and
// an empty gloss gives ";;".
TEST(Getkana, FormsOutsideBrackets) {
    const struct {
        std::u16string gloss;
        std::u16string key;
    } cases[] = {
        {u"【医】 病院, びょういん", u";病院;ﾋﾞｮｳｲﾝ;"},
        {u"ねこ（猫）", u";ﾈｺ;"},
        {u"(a)b{c}d[e]f（g）h《i》j【k】l", u";bdfhjl;"},
        {u"a(b(c)d)e", u";ade;"},  // no nesting: the first closing bracket ends the part
        {u"a)b", u";ab;"},
        {u"a, b ,c", u";a;b;c;"},
        {u"全角　空白", u";全角空白;"},
        {u"", u";;"},
        {u"x\ty", u";x\ty;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.gloss));
        EXPECT_EQ(utf8(getkana(c.gloss)), utf8(c.key));
    }
}

// The key is made unit by unit from a table; it must equal the mapping of the whole text.
TEST(Getkana, EveryUnitMapsAsTheWholeMapping) {
    const std::u16string_view brackets = u"({[（《【}])）》】";
    // Covers every BMP unit except the brackets, lone surrogates included. A comma is mapped as
    // ";", so "," alone must give ";;;".
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const std::u16string unit(1, static_cast<char16_t>(c == u',' ? u';' : c));
        if (brackets.find(unit[0]) != std::u16string_view::npos) continue;
        std::u16string expected = toNarrowKatakana(unit);
        std::erase(expected, u' ');
        ASSERT_EQ(getkana(std::u16string(1, static_cast<char16_t>(c))), u";" + expected + u";")
            << "unit " << static_cast<unsigned>(c);
    }
}

TEST(Getkana, EqualsMappingOfWholeText) {
    // A fixed seed keeps the 500 random texts, each at most 19 units long, the same on every run.
    std::mt19937 random(5);
    const std::u16string alphabet =
        u"あいうえおがぱゔかきゃっーアガパヴヵヶｶﾞﾊﾟ漢字ＡＺａｚ０９　 ,;、。「」ABCxyz~^*ﾞﾟ゛゜";
    for (int round = 0; round < 500; ++round) {
        std::u16string text;
        for (int i = 0, n = static_cast<int>(random() % 20); i < n; ++i)
            text += alphabet[random() % alphabet.size()];
        // Commas turn into ";" before the mapping, so a full-width comma stays a comma.
        std::u16string commasFirst = text;
        std::replace(commasFirst.begin(), commasFirst.end(), u',', u';');
        std::u16string expected = toNarrowKatakana(commasFirst);
        std::erase(expected, u' ');
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(utf8(getkana(text)), utf8(u";" + expected + u";"));
    }
}

}  // namespace
}  // namespace mirta7
