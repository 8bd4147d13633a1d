// Preparing Japanese text for the converter, step by step, with the converter faked.

#include "mirta7/transcription/japanese_transcription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/ports/scripted_kana_converter.h"
#include "mirta7/transcription/japanese_preparation.h"

namespace mirta7 {
namespace {

using common::toUtf8;

// One rewriteParticle case. It holds the text, the particle searched for and the text expected
// back; in each rewrite the particle's final は becomes わ.
struct ParticleCase {
    std::u16string text;
    std::u16string particle;
    std::u16string expected;
};

// A particle is rewritten only with a non-hiragana character before it, such as kanji, katakana,
// Latin or a closing bracket, and no hiragana right after it. "又は猫または" shows that only the whole
// particle "または" is matched.
TEST(RewriteParticle, RewritesOnlyWhereTheNeighboursShowAParticle) {
    const ParticleCase cases[] = {
        {u"私は学生", u"は", u"私わ学生"},
        {u"日本には", u"には", u"日本にわ"},
        {u"はな", u"は", u"はな"},            // hiragana follows
        {u"ではない", u"では", u"ではない"},  // hiragana follows
        {u"ははは", u"は", u"ははは"},        // hiragana before each, or after
        {u"これは本", u"は", u"これは本"},    // one character after hiragana: not sure enough
        {u"カナは、", u"は", u"カナわ、"},    // katakana before, punctuation after
        {u"ABCは", u"は", u"ABCわ"},          // Latin before, the end after
        {u"(猫)は", u"は", u"(猫)わ"},        // a closing bracket before
        {u"コーヒーは", u"は", u"コーヒーわ"},
        {u"は", u"は", u"は"},              // nothing before
        {u"猫は犬は", u"は", u"猫わ犬わ"},  // every occurrence
        {u"又は猫または", u"または", u"又は猫またわ"},
        {u"猫は", u"", u"猫は"},  // an empty particle finds nothing
    };
    for (const auto& c : cases) {
        // The trace names the text and particle in UTF-8, because a failing EXPECT_EQ inside the
        // loop would not say which case it came from.
        SCOPED_TRACE(toUtf8(c.text) + " / " + toUtf8(c.particle));
        EXPECT_EQ(rewriteParticle(c.text, c.particle), c.expected);
    }
}

// One preparation case: a label for the step being exercised, the input, and the single text the
// converter should receive.
struct PreparedCase {
    const char* step;
    std::u16string text;
    std::u16string handedToConverter;
};

// Each case runs the whole preparation, so earlier steps show in later ones. For example, "3～5"
// becomes ",三, から ,五" because the range mark turns into から and each digit becomes a kanji number
// with a leading comma.
TEST(TranscribeJapanese, PreparesTheTextStepByStep) {
    // Thirty katakana build runs at the length limit. Counted from the comma, 29 of them leave the
    // text whole, while all 30 make a space go in at the last hiragana–kanji boundary.
    const std::u16string kana30 = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ";
    const PreparedCase cases[] = {
        {"particles", u"私は学生です", u"私わ学生です"},
        {"particles", u"猫は動物です", u"猫わ動物です"},
        {"particles", u"日本には", u"日本にわ"},
        {"particles", u"はなです", u"はなです"},
        {"particles", u"ではない", u"ではない"},
        {"particles, short texts skipped", u"本には", u"本には"},
        {"particles, short texts skipped", u"猫は", u"猫は"},
        {"before a pause", u"これは，", u"これわ，"},
        {"before a pause", u"これは、それ", u"これわ、それ"},
        {"before a pause", u"これは, それ", u"これわ, それ"},
        {"a blank after hiragana is not a pause", u"いろは あいう", u"いろは あいう"},
        {"a blank after kanji: particle rule", u"猫は 動物", u"猫わ 動物"},
        {"fixed words", u"私は", u"私わ"},
        {"fixed words", u"わたしは", u"わたしわ"},
        {"fixed words, first greeting only", u"こんにちはこんにちは", u"こんにちわこんにちは"},
        {"ranges", u"3～5", u",三, から ,五"},
        {"ranges", u"3～", u",三, から "},
        {"ranges", u"～あ", u"～あ"},
        {"ranges", u"あ～１２", u"あ から ,十二"},
        {"weekdays", u"1日(月)と2日(火)です", u",一日(月曜日)と,二日(火曜日)です"},
        {"weekdays", u"5日(土)", u",五日(土曜日)"},
        {"weekdays", u"毎日(日)", u"毎日(日曜日)"},
        {"weekdays, no digit or 日 before", u"A(月)", u"A(月)"},
        {"weekdays, first bracket too long", u"(月曜)と5日(土)", u"(月曜)と,五日(土)"},
        {"weekdays, bracket first", u"(月)と5日(土)", u"(月)と,五日(土)"},
        {"paper sizes", u"A4判の紙", u" eiyon ban の紙"},
        {"paper sizes", u"A5判とB5版", u" eigo ban と biigo ban "},
        {"paper sizes, first only", u"A4判とA4判", u" eiyon ban とA,四判"},
        {"voicing marks", u"ｶﾞｯｺｳ", u"ガッコウ"},
        {"voicing marks", u"ﾊﾟﾝ", u"パン"},
        {"voicing marks, none at the start", u"ﾞｶ", u"゛カ"},
        {"widening", u"ｱｲｳ ~{|}", u"アイウ ～｛｜｝"},
        {"widening", u"ｶｰﾄﾞ", u"カード"},
        {"numbers", u"3個", u",三個"},
        {"numbers", u"10:30に", u"十ジ三十プン に"},
        {"single full-width digits", u"abc ５", u"abc 五 "},
        {"spaces", u"あ    い", u"あ い"},
        {"thirtieth", u"三十日", u"三十ニチ"},
        {"thirtieth", u"30日まで", u",三十ニチまで"},
        {"long runs", u"ひらがな漢字" + kana30, u"ひらがな 漢字" + kana30},
        {"long runs, counted from a comma", u"ひらがな漢字," + kana30.substr(0, 29),
         u"ひらがな漢字," + kana30.substr(0, 29)},
        {"long runs, counted from a comma", u"ひらがな漢字," + kana30, u"ひらがな 漢字," + kana30},
        {"long runs, no boundary", u"漢字" + kana30, u"漢字" + kana30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + ": " + toUtf8(c.text));
        // A fresh converter per case means prepared holds only this case's text.
        ScriptedKanaConverter converter;
        transcribeJapanese(c.text, converter);
        // ASSERT rather than EXPECT, so prepared[0] is read only after exactly one text was handed
        // over.
        ASSERT_EQ(converter.prepared.size(), 1u);
        EXPECT_EQ(toUtf8(converter.prepared[0]), toUtf8(c.handedToConverter));
    }
}

// Plain ASCII text never reaches the converter, since prepared stays empty. It still passes the
// number and space steps: "abc 123" gains a trailing blank and "a  b" loses one blank.
TEST(TranscribeJapanese, LeavesAsciiTextToTheVoiceWithoutConversion) {
    const struct {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"", u""},        {u"bona libro", u"bona libro"}, {u"abc 123", u"abc 123 "},
        {u"a  b", u"a b"}, {u"A4 paper", u"A4 paper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        ScriptedKanaConverter converter;
        EXPECT_EQ(transcribeJapanese(c.text, converter), c.expected);
        EXPECT_TRUE(converter.prepared.empty());
    }
}

// Each answer line gets a leading space, and Latin letters are spaced from kana inside a line. For
// example, {"ア","イ"} gives " ア イ", an empty line gives " ", and no lines at all give "".
TEST(TranscribeJapanese, JoinsTheConverterLinesAndSpacesScripts) {
    const struct {
        std::vector<std::u16string> lines;
        std::u16string expected;
    } cases[] = {
        {{u"ABCノ"}, u" ABC ノ"},
        {{u"ネコ"}, u" ネコ"},
        {{u"ア", u"イ"}, u" ア イ"},
        {{u"ノabcガ"}, u" ノ abc ガ"},
        {{u""}, u" "},
        {{}, u""},  // the converter wrote nothing, or failed
    };
    for (const auto& c : cases) {
        // c.lines[0] would be out of range for the empty case, so that case gets its own label.
        SCOPED_TRACE(c.lines.empty() ? std::string("(no lines)") : toUtf8(c.lines[0]));
        ScriptedKanaConverter converter;
        converter.answer = c.lines;
        EXPECT_EQ(transcribeJapanese(u"猫", converter), c.expected);
    }
}

// The 40-katakana tail pushes the run past 30 characters. With 29 ア before "あ漢" the text is 31
// characters, so a space splits あ from 漢; with 28 ア it is exactly 30 and stays whole.
TEST(TranscribeJapanese, BreaksEveryLongStretchAtItsLastHiraganaKanjiBoundary) {
    const std::u16string tail(40, u'ア');
    const struct {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        // The later boundary goes first; the count then starts at the space and passes 30 again.
        {u"あ漢あ漢" + tail, u"あ 漢あ 漢" + tail},
        {u"あ漢 " + tail, u"あ 漢 " + tail},  // the boundary is looked for behind the space too
        {tail.substr(0, 29) + u"あ漢", tail.substr(0, 29) + u"あ 漢"},
        {tail.substr(0, 28) + u"あ漢", tail.substr(0, 28) + u"あ漢"},  // 30 characters stay whole
        {u"漢", u"漢"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        EXPECT_EQ(toUtf8(breakLongRuns(c.text)), toUtf8(c.expected));
    }
}

// The same preparation runs without the converter and returns the prepared text. Latin letters are
// still spaced from what follows, as in "ABCの本".
TEST(TranscribeJapaneseOffline, SkipsOnlyTheConversion) {
    const struct {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"私は学生です", u"私わ学生です"},
        {u"3～5", u",三, から ,五"},
        {u"ABCの本", u"ABC の本"},
        {u"ｶﾞｯｺｳ", u"ガッコウ"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        EXPECT_EQ(toUtf8(transcribeJapaneseOffline(c.text)), toUtf8(c.expected));
    }
}

// A blank goes in wherever a Latin-range character, brackets included, meets a character above
// "z", unless one is already there. Digits never cause a blank.
TEST(SpaceScriptBoundaries, SeparatesLatinLettersFromTextAboveZ) {
    const struct {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"ABCノ", u"ABC ノ"}, {u"ノABC", u"ノ ABC"}, {u"a{b", u"a { b"},  // "{" lies above "z"
        {u"1ノ2", u"1ノ2"},    // digits are not Latin-range letters
        {u"[ノ]", u"[ ノ ]"},  // brackets are
        {u"a ノ", u"a ノ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        EXPECT_EQ(spaceScriptBoundaries(c.text), c.expected);
    }
}

}  // namespace
}  // namespace mirta7
