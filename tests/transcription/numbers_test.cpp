/*
 * Checks the number readers one case at a time. readNumber spells a digit string as Japanese words
 * in Esperanto letters ending in " ,", and kanjiNumber writes up to five digits as kanji numerals.
 * kanjiDigit gives one numeral, and rewriteNumbers finds digit runs in a text and reads each by
 * its surroundings. All list cases pass through expectAll, which hands any of these one-argument
 * rules to expectEachCase.
 */
#include "mirta7/transcription/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_cases.h"

namespace {

using mirta7::testing::expectEachCase;
using mirta7::testing::TextCase;

// Takes the rule as a plain function pointer, so readNumber, kanjiNumber and rewriteNumbers all
// share it.
void expectAll(std::u16string (*rule)(std::u16string_view), std::initializer_list<TextCase> cases) {
    expectEachCase(rule, cases);
}

// Commas inside are ignored, so "1,234" reads like "1234". "00" has no word at all and gives only
// " ,". Full-width digits read like ASCII ones.
TEST(ReadNumber, ReadsEachPlaceOnItsOwn) {
    expectAll(mirta7::readNumber,
              {
                  {u"1", u"icxi ,"},
                  {u"10", u"zyu ,"},
                  {u"11", u"zyuicxi ,"},
                  {u"100", u"hyaku ,"},
                  {u"300", u"sanbjaku ,"},
                  {u"600", u"rokuppjaku ,"},
                  {u"800", u"happjaku ,"},
                  {u"1000", u"sen  ,"},
                  {u"3000", u"sanzen ,"},
                  {u"10000", u"icximan ,"},
                  {u"1234", u"sen nihyakusanzyuyonn ,"},
                  {u"1,234", u"sen nihyakusanzyuyonn ,"},
                  {u"12,345", u"icximannisen sanbjakuyonnzyugo ,"},
                  {u"1000000", u"hyaku  ,"},
                  {u"30000000", u"sansen ,"},
                  {u"100000000", u"oku ,"},
                  {u"0", u"zero ,"},
                  {u"00", u" ,"},
                  {u"１２", u"zyuni ,"},
                  // the eleventh place has no word, and "1" is not said there
                  {u"12345678901", u"nisanokuyonnsengohyaku rokujuunanamanhacxisen kjuhyakuicxi ,"},
              });
}

// Decisions for what the place table cannot read.
TEST(ReadNumber, ReadsWhatThePlacesCannotHoldOneCharacterAtATime) {
    // Twelve or more digits, or any ".", ":" or "-", are named one character at a time with ", "
    // between. Letters are skipped, as in "1a2", and empty text gives only " ,".
    expectAll(
        mirta7::readNumber,
        {
            {u"123456789012", u"icxi, ni, san, yon, go, roku, nana, hacxi, kju, zero, icxi, ni ,"},
            {u"1,234,567,890,123", u"icxi, ni, san, yon, go, roku, nana, hacxi, kju, zero, icxi, ni, san ,"},
            {u"3.5", u"san, ten, go ,"},
            {u"9:3", u"kju, semikoron, san ,"},
            {u"1-2", u"icxi, mainasu, ni ,"},
            {u"０", u"zero ,"},
            {u"", u" ,"},
            {u",", u" ,"},
            {u"1a2", u"icxi, ni ,"},
        });
}

// Zeros alone collapse to 零 and leading zeros are dropped, as in "05". 1000 keeps 一千 while 10 and
// 100 take no 一, and an inner zero thousand is written ０, as in "10234".
TEST(KanjiNumber, WritesUpToFiveDigits) {
    expectAll(mirta7::kanjiNumber, {
                                       {u"0", u"零"},
                                       {u"00", u"零"},
                                       {u"00000", u"零"},
                                       {u"10", u"十"},
                                       {u"20", u"二十"},
                                       {u"１２", u"十二"},
                                       {u"111", u"百十一"},
                                       {u"123", u"百二十三"},
                                       {u"2005", u"二千五"},
                                       {u"1000", u"一千"},
                                       {u"12345", u"一万二千三百四十五"},
                                       {u"10234", u"一万０千二百三十四"},
                                       {u"99999", u"九万九千九百九十九"},
                                       {u"05", u"五"},
                                   });
}

// Six or more digits, any non-digit, and empty text all come back unchanged.
TEST(KanjiNumber, LeavesOtherTextAlone) {
    expectAll(mirta7::kanjiNumber, {
                                       {u"123456", u"123456"},
                                       {u"１２３４５６", u"１２３４５６"},
                                       {u"", u""},
                                       {u"1a", u"1a"},
                                       {u"1,2", u"1,2"},
                                   });
}

// ASCII and full-width digits give the same numeral, with zero as ０ rather than 零. Any other
// character gives empty, a lone surrogate included.
TEST(KanjiDigit, GivesOneNumeral) {
    const std::pair<char16_t, std::u16string> cases[] = {
        {u'0', u"０"},  {u'1', u"一"}, {u'5', u"五"}, {u'9', u"九"},    {u'０', u"０"},
        {u'９', u"九"}, {u'a', u""},   {u'一', u""},  {u'\xD800', u""},
    };
    for (const auto& [digit, numeral] : cases) {
        SCOPED_TRACE("input: " + mirta7::testing::quoted(std::u16string(1, digit)));
        EXPECT_EQ(mirta7::kanjiDigit(digit), numeral);
    }
}

// In Japanese context a run becomes kanji after a leading comma, except right after a bracket.
// Times use ジ with フン or プン, and a valid thousands comma goes to readNumber. "1,234, 5個" shows a
// list comma kept as text.
TEST(RewriteNumbers, ReadsRunsInJapaneseContext) {
    expectAll(mirta7::rewriteNumbers,
              {
                  {u"3個", u",三個"},
                  {u"(3)", u"(三)"},
                  {u"（3）", u"（三）"},
                  {u"5.", u",五"},
                  {u"123", u",百二十三"},
                  {u"１２３", u",百二十三"},
                  {u"3 個", u",三,  個"},
                  {u"123456円", u",juunimansanzenyonnhyakugozyuroku ,円"},
                  {u"10:30に", u"十ジ三十プン に"},
                  {u"9:05", u"九ジ五フン "},
                  {u"9:30.", u"九ジ三十プン "},
                  {u"1,234円", u"sen nihyakusanzyuyonn ,円"},
                  {u"12,345円", u"icximannisen sanbjakuyonnzyugo ,円"},
                  {u"1234,567", u"hyaku nijuusanmanyonnsen gohyakurokuzyunana ,"},
                  {u"3.5", u" san ,  ten,  go , "},
                  {u"1-2", u" icxi ,  haihun,  ni , "},
                  {u"1,2345", u" icxi ,  konma,  ni ,  san ,  yonn ,  go , "},
                  {u"12:30:45", u" icxi ,  ni ,  semikoron,  san ,  zero ,  semikoron,  yonn ,  go , "},
                  {u"1:2345", u" icxi ,  semikoron,  ni ,  san ,  yonn ,  go , "},
                  {u"1.5.", u" icxi ,  ten,  go ,   "},
                  {u"3と4", u",三と,四"},
                  // A comma before a blank or the end separates list items and is not read.
                  {u"2, 二", u",二, 二"},
                  {u"10,", u",十,"},
                  {u"1,234, 5個", u"sen nihyakusanzyuyonn ,, ,五個"},
                  {u"2,二", u" ni ,  konma, 二"},
              });
}

// With Latin text around it a run stays in digits with a blank after it, unless kana or a
// full-width digit lies beyond, as in "abc 123 の".
TEST(RewriteNumbers, KeepsRunsInLatinContext) {
    expectAll(mirta7::rewriteNumbers,
              {
                  {u"abc 123", u"abc 123 "},
                  {u"abc 123 の", u"abc ,百二十三,  の"},
                  {u"の 123 abc", u"の ,百二十三,  abc"},
                  {u"の abc 123", u"の abc 123 "},
                  {u"abc 123 def の", u"abc 123  def の"},
                  // a full-width digit still to come is a character above "~" in the rest of the text
                  {u"abc 1 ２", u"abc ,一,  ,二"},
                  {u"page 3.5", u"page 3.5 "},
                  {u"[1]", u"[1 ]"},
              });
}

TEST(RewriteNumbers, LeavesTextWithoutDigitsAlone) {
    expectAll(mirta7::rewriteNumbers, {{u"", u""}, {u"日本語", u"日本語"}, {u"-.,:", u"-.,:"}});
}

// Decision: a run longer than eleven digits is read one digit at a time.
TEST(RewriteNumbers, ReadsVeryLongRunsDigitByDigit) {
    // The leading comma still comes first, and 円 follows the closing " ,".
    expectAll(mirta7::rewriteNumbers,
              {
                  {u"123456789012円", u",icxi, ni, san, yon, go, roku, nana, hacxi, kju, zero, icxi, ni ,円"},
              });
}

}  // namespace
