/*
 * Tests initLabelTable and LabelTable::readingOf. The table holds ninety-two bracketed labels with
 * their readings in a fixed order. A lookup needs the exact characters, returns the first match,
 * stops at the first empty row, and gives an empty reading when nothing is found.
 */
#include "mirta7/labels/label_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mirta7 {
namespace {

TEST(LabelTable, HoldsTheNinetyTwoLabelsInOrder) {
    LabelTable table;
    initLabelTable(table);
    // ASSERT rather than EXPECT, because rows[5], front() and back() below would read past a short
    // vector.
    ASSERT_EQ(table.rows.size(), 92u);
    EXPECT_EQ(table.rows.front().label, u"【Ｅ】");
    EXPECT_EQ(table.rows.front().reading, u"ｴｽﾍﾟﾗﾝﾄ ﾖｳｺﾞ");
    EXPECT_EQ(table.rows[5].label, u"【地名】");
    EXPECT_EQ(table.rows.back().label, u"【自･他】");
    EXPECT_EQ(table.rows.back().reading, u"ｼﾞﾄﾞｳｼﾀﾄﾞｳｼ");

    std::set<std::u16string_view> seen;
    for (const LabelPair& row : table.rows) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(row.label)));
        ASSERT_GE(row.label.size(), 3u);
        EXPECT_EQ(row.label.front(), u'【');
        EXPECT_EQ(row.label.back(), u'】');
        EXPECT_FALSE(row.reading.empty());
        // readingOf returns the first match, so a duplicated label would hide the reading of its
        // later copy.
        EXPECT_TRUE(seen.insert(row.label).second) << "label twice";
        EXPECT_EQ(table.readingOf(row.label), row.reading);
    }
}

TEST(LabelTable, LooksUpExactCharactersOnly) {
    LabelTable table;
    initLabelTable(table);
    struct Case {
        std::u16string_view label;
        std::u16string_view reading;
    };
    // Each look-alike differs by one character: a middle dot in another code point, an ASCII
    // letter, or a lowercase one. Any of these gives an empty reading.
    const Case cases[] = {
        {u"【理・化】", u"ﾌﾞﾂﾘ･ﾊﾞｹｶﾞｸ ﾖｳｺﾞ"},  // U+30FB
        {u"【理･化】", u""},                   // U+FF65 is another label
        {u"【自･他】", u"ｼﾞﾄﾞｳｼﾀﾄﾞｳｼ"},        // U+FF65
        {u"【自・他】", u""},
        {u"【貨】", u"ﾂｳｶ､ｶﾍｲ ﾖｳｺﾞ"},
        {u"【Ｇ】", u"ﾌﾞﾝﾎﾟｳ ﾖｳｺﾞ"},
        {u"【G】", u""},   // no width folding
        {u"【ｅ】", u""},  // no case folding
        {u"医", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::u16string(c.label)));
        EXPECT_EQ(table.readingOf(c.label), c.reading);
    }
}

TEST(LabelTable, LookupStopsAtTheFirstEmptyRow) {
    LabelTable table;
    EXPECT_EQ(table.readingOf(u"【医】"), u"");  // not filled yet

    // The empty second row ends the search, so 【薬】 is never found and the later 【医】 row is never
    // reached.
    table.rows = {{u"【医】", u"ｲ"}, {u"", u""}, {u"【薬】", u"ﾔｸ"}, {u"【医】", u"ﾆﾊﾞﾝﾒ"}};
    EXPECT_EQ(table.readingOf(u"【医】"), u"ｲ");
    EXPECT_EQ(table.readingOf(u"【薬】"), u"");
}

TEST(LabelTable, InitReplacesWhatWasThere) {
    LabelTable table;
    table.rows = {{u"【医】", u"ﾁｶﾞｳ"}};
    initLabelTable(table);
    EXPECT_EQ(table.rows.size(), 92u);
    EXPECT_EQ(table.readingOf(u"【医】"), u"ｲｶﾞｸ ﾖｳｺﾞ");
}

}  // namespace
}  // namespace mirta7
