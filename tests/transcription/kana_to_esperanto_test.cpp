/*
 * Checks kanaToEsperanto one case at a time. Each case pairs an input text with the exact
 * Esperanto-lettered text it must give. The groups cover single syllables, two-kana pairs, small ッ
 * and the long bar, punctuation and symbols, kana the converter can leave, other characters that
 * are named or dropped, numbers in Japanese context, and pauses after Latin words. Every group
 * goes through expectAll, which hands its list to expectEachCase with kanaToEsperanto as the rule.
 */
#include "mirta7/transcription/kana_to_esperanto.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_cases.h"

namespace {

using mirta7::testing::TextCase;

// Keeps each test to its list of cases; the rule under test is always kanaToEsperanto.
void expectAll(std::initializer_list<TextCase> cases) {
    mirta7::testing::expectEachCase(mirta7::kanaToEsperanto, cases);
}

// Single kana are spelled in the x-system, with cx and jx as in タチツテト, ザジズゼゾ and ダヂヅデド. ヲ stands
// between blanks, and ン is n followed by an apostrophe.
TEST(KanaToEsperanto, WritesSyllables) {
    expectAll({
        {u"アイウエオ", u"aiueo"},
        {u"カキクケコ", u"kakikukeko"},
        {u"サシスセソ", u"sasisuseso"},
        {u"タチツテト", u"tacxicuteto"},
        {u"ヤユヨ", u"jajujo"},
        {u"ガギグゲゴ", u"gagigugego"},
        {u"ザジズゼゾ", u"zajxizuzezo"},
        {u"ダヂヅデド", u"dagxizudedo"},
        {u"パピプペポ", u"papipupepo"},
        {u"ヲ", u" o "},
        {u"ン", u"n'"},
        {u"ワ", u"uxa"},
        {u"トウキョウ", u"toukjou"},
    });
}

// A small kana joins the kana before it only when the pair is one the table knows. シェ is not such
// a pair, so each kana is spelled alone, and a would-be first kana at the very end is read on its
// own.
TEST(KanaToEsperanto, JoinsTwoKanaSyllables) {
    expectAll({
        {u"シャシュショ", u"sxasxusxo"},
        {u"チェ", u"cxe"},
        {u"ジャ", u"jxa"},
        {u"ヂョ", u"zjo"},
        {u"ピェ", u"pje"},
        {u"ツァツィツェツォ", u"caciceco"},
        {u"ファフィフェフォ", u"fafifefo"},
        {u"ヴァヴィヴェヴォ", u"vavivevo"},
        {u"ウィウェウォ", u"uiueuo"},
        {u"クァクォ", u"kuakuo"},
        {u"ティディトゥドゥ", u"tiditudu"},
        {u"シェ", u"sie"},  // not a pair: each kana on its own
        {u"キ", u"ki"},     // a pair's first kana at the very end
    });
}

// ッ takes on the first letter of what follows. It is dropped at the end, before a blank or before
// another ッ. ー repeats the last written letter, so "コーヒー" gives "koohii", "ンー" repeats the
// apostrophe of "n'", and a leading ー writes nothing.
TEST(KanaToEsperanto, DoublesAfterSmallTsuAndLengthensAfterTheBar) {
    expectAll({
        {u"キャッチ", u"kjaccxi"},
        {u"コーヒー", u"koohii"},
        {u"ーア", u"a"},
        {u"ンー", u"n''"},
        {u"ッ", u""},
        {u"ッッカ", u"kka"},
        {u"アッ イ", u"a i"},
        {u"ッー", u""},
        {u"ーーー", u""},
    });
}

// Named symbols end in a comma as a pause. "？" is named only after a double quote and otherwise
// becomes an ideographic space. A run of ten "=" is dropped while seven stay, and a dash is said
// only when alone or before a digit.
TEST(KanaToEsperanto, NamesSymbolsAndPausesAtPunctuation) {
    expectAll({
        {u"①", u"maruicxi,"},
        {u"①、", u"maruicxi, "},
        {u"α", u"alfa,"},
        {u"β", u"beeta,"},
        {u"？", u"\u3000"},
        {u"\"？", u"\"gimonhu, "},
        {u"「ア」", u" a,  "},
        {u"ア。イ", u"a. i"},
        {u"ア→イ", u"a,migijajxirusi,i"},
        {u"a/b", u"a, slash, b"},
        {u"`'_|", u"    "},
        {u"Ａ", u"A"},
        {u"１２", u"icxini"},
        {u"==========ア", u"a"},
        {u"=======", u"======="},
        {u"a-b", u"ab"},
        {u"-", u"mainasu "},
    });
}

// Hiragana, half-width kana with their voicing marks, and the rare katakana are all spelled. A
// repetition mark re-spells the kana before it, voiced when the mark is ヾ.
TEST(KanaToEsperanto, WritesEveryKanaTheConverterCanLeave) {
    expectAll({
        {u"ラヴ", u"ravu"},
        {u"デュアル", u"djuaru"},
        {u"テュフュヴュ", u"tjuhjuvju"},
        {u"イャ", u"ja"},
        {u"ャュョ", u"jajujo"},
        {u"キャ", u"kja"},  // a pair of the table keeps its form
        {u"クヮヵヶヰヱ", u"kuuxakakaie"},
        {u"ヷヸヹヺ", u"vavivevo"},
        {u"カヽカヾ", u"kakakaga"},  // the kana before, voiced by the second mark
        {u"ウヾアヾ", u"uvuaa"},
        {u"ヽ、ヽ", u", "},  // after no kana the mark says nothing
        {u"ひらがなでしゅ", u"hiraganadesxu"},
        {u"かゝかゞ", u"kakakaga"},
        {u"ｶﾞｯｺｳ ﾊﾟﾝ", u"gakkou pan'"},
        {u"ｳﾞｧｲｵﾘﾝ", u"vaiorin'"},
    });
}

// Accented Latin letters lose their diacritics, and Esperanto letters go into the x-system. Any
// run of characters the voice cannot say, whether kanji, symbols or emoji, becomes a single ", "
// pause.
TEST(KanaToEsperanto, NamesOrDropsEveryOtherCharacter) {
    expectAll({
        {u"ΑΒΓ", u"alfa,beeta,ganma,"},
        {u"γω", u"ganma,omega,"},
        {u"〇", u"rei"},
        {u"\u2010"
         u"5",
         u"mainasu 5"},  // dashes read like "-"
        {u"ア\u2015イ", u"ai"},
        {u"café noël", u"cafe noel"},
        {u"Việt Nam", u"Viet Nam"},
        {u"ĉu ŝi", u"cxu sxi"},  // Esperanto letters in the x-system
        {u"漢", u", "},
        {u"催淫zai", u", zai"},  // a run of unread kanji is one pause
        {u"ア中々イ", u"a, i"},
        {u"ア\u2603イ\u007F", u"a, i, "},
        {u"\U0001F600", u", "},
        {u"ア\u3000イ", u"a i"},
    });
}

// A number next to Latin text stays in digits. Text above "z" on either side makes it read, with
// pauses around it. "-", "," and an inner "." make it read one character at a time.
TEST(KanaToEsperanto, ReadsNumbersInJapaneseContext) {
    expectAll({
        {u"ab 12 cd", u"ab 12 cd"},
        {u"1234 ノ", u"sen nihyakusanzyuyonn , no"},
        {u"ノ 1234", u"no , sen nihyakusanzyuyonn ,"},
        {u"ノ03-12", u"no, zero, san, mainasu, icxi, ni, "},
        {u"ノ12-", u"no, zyuni ,"},
        {u"-5", u"mainasu 5"},
        {u"ノ-5", u"nomainasu 5"},
        {u"12", u"12"},
        {u"ノ1,000", u"no, sen  ,"},
        // decisions: a "." ending the number is a pause; any other "." is read one character at a time
        {u"ノ5.", u"no, go , "},
        {u"ノ3.5", u"no, san, ten , go, "},
    });
}

// A pause ", " follows a Latin word when Japanese text comes after it, but none is added before a
// Latin word that follows Japanese.
TEST(KanaToEsperanto, PausesBetweenLatinWordsAndWhatFollows) {
    expectAll({
        {u"abc ノ", u"abc,  no"},
        {u"ノ abc", u"no abc"},
        {u"abc (ノ)", u"abc,  (no)"},
    });
}

}  // namespace
