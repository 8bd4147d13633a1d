/*
 * Tests expandLabels and dropBraceGroups. expandLabels rewrites a gloss into speakable text using
 * a LabelTable filled by initLabelTable, and dropBraceGroups removes brace groups. Per the worked
 * example, braces are handled first, then the "=" or "=>" arrow, then 【】 labels, then parentheses.
 * Each case is an input and its expected output, checked through expectEachCase.
 */
#include "mirta7/labels/expand_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_cases.h"

namespace mirta7 {
namespace {

using Case = testing::TextCase;
using testing::expectEachCase;

class ExpandLabels : public ::testing::Test {
  protected:
    void SetUp() override { initLabelTable(table_); }
    // Static so the static expand, passed as a plain function pointer to expectEachCase, can reach
    // it; SetUp refills it before each test.
    static LabelTable table_;
    static std::u16string expand(std::u16string_view gloss) { return expandLabels(gloss, table_); }
    static void expectAll(std::span<const Case> cases) { expectEachCase(&expand, cases); }
};
LabelTable ExpandLabels::table_;

// A known label becomes its table text followed by ", ", and an unknown or empty label leaves just
// ", ". A 【 with no closing 】 becomes a space. The span runs from the first 【 to the first 】 after
// it, so "a【b【医】" is one unknown label.
TEST_F(ExpandLabels, Labels) {
    const Case cases[] = {
        {u"【医】", u"ｲｶﾞｸ ﾖｳｺﾞ, "},
        {u"【地名】", u"ﾁﾒｲ, "},
        {u"【医】心臓", u"ｲｶﾞｸ ﾖｳｺﾞ, 心臓"},
        {u"【医】【薬】強心剤", u"ｲｶﾞｸ ﾖｳｺﾞ, ﾔｸｶﾞｸ ﾖｳｺﾞ, 強心剤"},
        {u"歩く【自】", u"歩くｼﾞﾄﾞｳｼ, "},
        {u"【Ｅ】x", u"ｴｽﾍﾟﾗﾝﾄ ﾖｳｺﾞ, x"},
        {u"【理・化】x", u"ﾌﾞﾂﾘ･ﾊﾞｹｶﾞｸ ﾖｳｺﾞ, x"},
        {u"【自･他】x", u"ｼﾞﾄﾞｳｼﾀﾄﾞｳｼ, x"},
        {u"【未知】x", u", x"},  // not in the table
        {u"【E】x", u", x"},     // ASCII letter: another label
        {u"【】x", u", x"},
        {u"a【医b", u"a 医b"},    // no closing bracket: the opening one goes alone
        {u"a【b【医】", u"a, "},  // the span runs from the first 【 to the first 】
        {u"【【医】】", u", 】"},
        {u"】【医", u"】 医"},
        {u"【a(b)】c", u", c"},  // brackets inside a label go with it
        {u"【医", u" 医"},
        {u"【【", u"  "},
    };
    expectAll(cases);
}

// Each usage mark in 《》 is expanded only at its first occurrence, and marks the table lacks stay
// as written. ASCII "(種)" behaves the same way before its parentheses are spoken. Braces are
// dropped first, so in "{《古》}《古》" the later mark counts as the first.
TEST_F(ExpandLabels, UsageMarksOnlyFirstOfEach) {
    const Case cases[] = {
        {u"《古》語", u"《ｺｺﾞ》語"},
        {u"《古》a《古》", u"《ｺｺﾞ》a《古》"},
        {u"《般》《転》《稀》《古》《廃》", u"《ﾆﾁｼﾞｮｳｺﾞ》《ﾃﾝｷﾞ》《ﾏﾚﾅ ﾖｳﾎｳ》《ｺｺﾞ》《ﾊｲﾖｳｺﾞ》"},
        {u"《廃》x《般》", u"《ﾊｲﾖｳｺﾞ》x《ﾆﾁｼﾞｮｳｺﾞ》"},
        {u"《古》《般》《古》《般》", u"《ｺｺﾞ》《ﾆﾁｼﾞｮｳｺﾞ》《古》《般》"},
        {u"《《古》》《", u"《《ｺｺﾞ》》《"},
        {u"《詩》《俗》", u"《詩》《俗》"},
        {u"<古>《古", u"<古>《古"},
        {u"(種)", u",括弧, ｼｭ括弧とじる,"},
        {u"(種)(種)", u",括弧, ｼｭ括弧とじる,,括弧, 種括弧とじる,"},
        {u"（種）", u",括弧, 種括弧とじる,"},  // full-width parentheses are not the mark
        {u"{《古》}《古》", u"《ｺｺﾞ》"},       // braces go first
    };
    expectAll(cases);
}

// Only one arrow is spoken, replaced by its word and ", ". "=>" is chosen even when a plain "="
// comes earlier, and full-width ＝ is no arrow.
TEST_F(ExpandLabels, ArrowsOnlyFirst) {
    const Case cases[] = {
        {u"=>bona", u" イコール　だいなり, bona"},
        {u"a=b", u"a イコール, b"},
        {u"a=b=c", u"a イコール, b=c"},
        {u"a=b=>c", u"a=b イコール　だいなり, c"},  // "=>" wins over an earlier "="
        {u"a=>b=>c", u"a イコール　だいなり, b=>c"},
        {u"==>", u"= イコール　だいなり, "},
        {u"＝全角", u"＝全角"},
    };
    expectAll(cases);
}

// ASCII and full-width parentheses become spoken words and need not pair with their own kind. An
// unmatched full-width ｛ is kept in ASCII form.
TEST_F(ExpandLabels, ParenthesesAndBraces) {
    const Case cases[] = {
        {u"a(b)c", u"a,括弧, b括弧とじる,c"},
        {u"a（b）c", u"a,括弧, b括弧とじる,c"},
        {u"(a（b)c）", u",括弧, a,括弧, b括弧とじる,c括弧とじる,"},
        {u"))((", u"括弧とじる,括弧とじる,,括弧, ,括弧, "},
        {u"x｛注｝y", u"xy"},
        {u"x{注}y{z}", u"xy"},
        {u"x｛注", u"x{注"},
        {u"x}y", u"x}y"},
        {u"", u""},
        // The worked example: braces, then "=", then the label, then the parentheses.
        {u"【医】ｘ(心臓)=ｙ｛注｝", u"ｲｶﾞｸ ﾖｳｺﾞ, ｘ,括弧, 心臓括弧とじる, イコール, ｙ"},
        {u"\xD800【医】\xDC00", u"\xD800ｲｶﾞｸ ﾖｳｺﾞ, \xDC00"},  // lone surrogates pass through
    };
    expectAll(cases);
}

// A table never filled treats every label as unknown, leaving only ", " for each.
TEST(ExpandLabelsUnfilledTable, EveryLabelIsJustAComma) {
    const LabelTable empty;
    EXPECT_EQ(expandLabels(u"【医】x【地名】", empty), u", x, ");
}

TEST_F(ExpandLabels, LongAndUnbalancedTexts) {
    constexpr std::size_t n = 100000;
    EXPECT_EQ(expand(std::u16string(n, u'【')), std::u16string(n, u' '));
    EXPECT_EQ(expand(std::u16string(n, u'】')), std::u16string(n, u'】'));
    EXPECT_EQ(expand(std::u16string(n, u'{')), std::u16string(n, u'{'));
    // Only the first of n '=' is spoken, so the output is the n − 1 plain ones plus one " イコール, ".
    EXPECT_EQ(expand(std::u16string(n, u'=')).size(), n - 1 + std::u16string_view(u" イコール, ").size());

    std::u16string labels;
    for (std::size_t i = 0; i < n / 4; ++i) labels += u"【医】";
    EXPECT_EQ(expand(labels).size(), n / 4 * std::u16string_view(u"ｲｶﾞｸ ﾖｳｺﾞ, ").size());

    std::u16string nested(n / 2, u'(');
    nested.append(n / 2, u')');
    // n/2 opening then n/2 closing parentheses must all become words, none left in the output.
    const std::u16string spoken = expand(nested);
    EXPECT_EQ(spoken.find_first_of(u"()（）"), std::u16string::npos);
    EXPECT_EQ(spoken.size(),
              n / 2 * (std::u16string_view(u",括弧, ").size() + std::u16string_view(u"括弧とじる,").size()));
}

// A group runs from '{' or '｛' to the first '}' or '｝' after it, with no nesting. An unmatched
// opener and the text after it stay, and any full-width brace left over comes out in ASCII.
TEST(DropBraceGroups, Cases) {
    const Case cases[] = {
        {u"", u""},
        {u"abc", u"abc"},
        {u"a{b}c", u"ac"},
        {u"{}", u""},
        {u"{a}{b}", u""},
        {u"a｛b｝c", u"ac"},
        {u"a｛b}c", u"ac"},       // the two forms pair with each other
        {u"a{b{c}d}e", u"ad}e"},  // no nesting: the group ends at the first "}"
        {u"a{b", u"a{b"},         // unmatched: kept from the "{" on
        {u"a｛b", u"a{b"},        // ...in ASCII form
        {u"a{b}c{d", u"ac{d"},
        {u"a}b{c}d", u"a}bd"},
        {u"x｝", u"x}"},
        {u"【医】{注}(種)", u"【医】(種)"},
    };
    expectEachCase(&dropBraceGroups, cases);
}

TEST(DropBraceGroups, LongTexts) {
    constexpr std::size_t n = 100000;
    // Every full-width opener is unmatched, so all are kept, each as ASCII '{'.
    EXPECT_EQ(dropBraceGroups(std::u16string(n, u'｛')), std::u16string(n, u'{'));
    EXPECT_EQ(dropBraceGroups(std::u16string(n, u'}')), std::u16string(n, u'}'));
    std::u16string pairs;
    for (std::size_t i = 0; i < n / 2; ++i) pairs += u"{}";
    EXPECT_EQ(dropBraceGroups(pairs), u"");
}

}  // namespace
}  // namespace mirta7
