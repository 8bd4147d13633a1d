/*
 * Tests the text mapping functions. fullWidth and narrow convert between half-width and full-width
 * forms, including half-width kana with voiced and semi-voiced marks. mapText is checked with each
 * flag and combination, and with the flag sets it must refuse.
 */
#include "common/lcmap.h"

#include <gtest/gtest.h>

#include <string>

#include "common/utf.h"
#include "tests/support/text_cases.h"

namespace common {
namespace {

using mirta7::testing::TextCase;

// Lets each test pass a mapping function and a list of input and expected pairs to the shared case
// checker.
void expectEach(std::u16string (*map)(std::u16string_view), std::initializer_list<TextCase> cases) {
    mirta7::testing::expectEachCase(map, cases);
}

// A half-width kana followed by a voiced or semi-voiced mark becomes one full-width character only
// where that character exists; otherwise the mark widens on its own.
TEST(FullWidth, MapsAsciiSpaceAndHalfWidthKana) {
    expectEach(fullWidth, {
                              {u"", u""},
                              {u"Az09!~{|}", u"Ａｚ０９！～｛｜｝"},
                              {u"a b", u"ａ\u3000ｂ"},
                              {u"\\", u"＼"},
                              {u"｡｢｣､･ｰ", u"。「」、・ー"},
                              {u"ｱｲｳｴｵｦﾝｧｯｬ", u"アイウエオヲンァッャ"},
                              {u"ｶﾞｻﾞﾀﾞﾄﾞﾊﾞﾎﾞ", u"ガザダドバボ"},
                              {u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", u"パピプペポ"},
                              {u"ｳﾞ", u"ヴ"},
                              {u"ﾞ", u"゛"},
                              {u"ﾟa", u"゜ａ"},
                              {u"ｱﾞ", u"ア゛"},  // no voiced form: the mark stands alone
                              {u"ｶﾟ", u"カ゜"},
                              {u"ﾜﾞ", u"ワ゛"},  // "ヷ" is outside the code page
                              {u"ﾞﾞ", u"゛゛"},
                              {u"漢字かなカナ\u3000\n\r\t", u"漢字かなカナ\u3000\n\r\t"},
                          });
}

// Each voiced full-width kana splits into a half-width kana and its mark. Small kana with no
// half-width form stay as they are, and text that is already narrow is unchanged.
TEST(Narrow, MapsFullWidthKatakanaAndPunctuation) {
    expectEach(narrow, {
                           {u"", u""},
                           {u"Ａｚ０９！～｛｜｝＼", u"Az09!~{|}\\"},
                           {u"\u3000", u" "},
                           {u"。「」、・ー゛゜", u"｡｢｣､･ｰﾞﾟ"},
                           {u"アイウエオヲンァッャ", u"ｱｲｳｴｵｦﾝｧｯｬ"},
                           {u"ガ", u"ｶﾞ"},
                           {u"パピプペポ", u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
                           {u"ヴ", u"ｳﾞ"},
                           {u"漢字ひらがな", u"漢字ひらがな"},
                           {u"ヵヶヮヰヱ", u"ヵヶヮヰヱ"},
                           {u"ｶﾞabc", u"ｶﾞabc"},
                       });
}

// Widening then narrowing must give back the half-width text, voiced kana and punctuation
// included.
TEST(Width, NarrowUndoesFullWidth) {
    const std::u16string halfWidth = u"Hello, World! ｶﾞｷﾞﾊﾟｳﾞｱｲｳ｡｢｣ ~{}";
    EXPECT_EQ(narrow(fullWidth(halfWidth)), halfWidth);
}

constexpr std::uint32_t kNarrowKatakana = kMapKatakana | kMapHalfWidth;  // what "-h" asks for

struct FlagCase {
    std::uint32_t flags;
    std::u16string in;
    std::u16string out;
};

// With kMapFullWidth, half-width kana join their marks before the kana-type mapping, so "ｶﾞ" with
// kMapHiragana becomes "が". Kana-type mapping alone leaves half-width kana and letters untouched.
// Case mapping reaches full-width Latin, Greek, Cyrillic and Roman numerals but leaves kana and
// kanji as they are.
TEST(MapText, EveryFlagAndCombination) {
    const FlagCase cases[] = {
        {0, u"aＡあア", u"aＡあア"},
        {kMapKatakana, u"にほんごをはなす", u"ニホンゴヲハナス"},
        {kMapKatakana, u"ぁゔゕゖゝゞ漢ｱa", u"ァヴヵヶヽヾ漢ｱa"},
        {kMapHiragana, u"ニホンゴヲハナス", u"にほんごをはなす"},
        {kMapHiragana, u"ァンヽヾヴヵヶｶﾞA", u"ぁんゝゞヴヵヶｶﾞA"},
        {kMapFullWidth, u"ｶﾞa1 ", u"ガａ１\u3000"},
        {kMapFullWidth | kMapHiragana, u"ｶﾞｷﾞﾊﾟa", u"がぎぱａ"},
        {kMapFullWidth | kMapKatakana, u"かｶﾞa", u"カガａ"},
        {kNarrowKatakana, u"にほんご　ガＡ＊", u"ﾆﾎﾝｺﾞ ｶﾞA*"},
        {kNarrowKatakana, u"がっこう漢字カタカナ", u"ｶﾞｯｺｳ漢字ｶﾀｶﾅ"},
        {kMapHalfWidth, u"あガＡ", u"あｶﾞA"},
        {kMapLowerCase, u"ABCxyzＡＺΑΩАЯЁⅠ1", u"abcxyzａｚαωаяёⅰ1"},
        {kMapUpperCase, u"abcXYZａｚαωаяёⅰ1", u"ABCXYZＡＺΑΩАЯЁⅠ1"},
        {kMapUpperCase, u"ｶﾞあ漢", u"ｶﾞあ漢"},
        {kMapLowerCase | kMapFullWidth, u"AbC", u"ａｂｃ"},
        {kMapUpperCase | kNarrowKatakana, u"ａｂかな", u"ABｶﾅ"},
        {kMapUpperCase | kMapFullWidth | kMapKatakana, u"aかｶ", u"Ａカカ"},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " " << toUtf8(c.in));
        EXPECT_EQ(mapText(c.in, c.flags), c.out);
    }
}

// Opposite directions, hiragana with half-width, and any bit outside the known flags give no
// result. The flags are refused even for empty text.
TEST(MapText, RejectsContradictoryFlags) {
    const std::uint32_t rejected[] = {
        kMapHiragana | kMapKatakana,
        kMapFullWidth | kMapHalfWidth,
        kMapFullWidth | kNarrowKatakana,
        kMapLowerCase | kMapUpperCase,
        kMapHiragana | kNarrowKatakana,  // "-g" with "-h"
        kMapHiragana | kMapHalfWidth,
        kMapKatakana | kMapLowerCase | kMapUpperCase,
        kMapKatakana | 0x00000001,  // a flag outside the set
        0x01000000,
    };
    for (const std::uint32_t flags : rejected) {
        SCOPED_TRACE(testing::Message() << std::hex << flags);
        EXPECT_EQ(mapText(u"あ", flags), std::nullopt);
        EXPECT_EQ(mapText(u"", flags), std::nullopt);
    }
}

}  // namespace
}  // namespace common
