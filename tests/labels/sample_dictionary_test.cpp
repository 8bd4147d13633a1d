// The sample dictionary that ships with the program: well-formed, and every label in it is one the voice
// can say (an unknown label would be spoken as a bare comma).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/cp932.h"
#include "mirta7/labels/label_table.h"

namespace mirta7 {
namespace {

TEST(SampleDictionary, LinesAreWellFormedAndLabelsKnown) {
    std::ifstream file(MIRTA7_SAMPLE_DICTIONARY, std::ios::binary);
    ASSERT_TRUE(file) << MIRTA7_SAMPLE_DICTIONARY;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(bytes.size(), 2u);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    LabelTable table;
    initLabelTable(table);
    std::size_t lines = 0;
    for (std::size_t from = 0; from < bytes.size();) {
        const auto end = bytes.find("\r\n", from);
        ASSERT_NE(end, std::string::npos);
        const std::u16string line = common::decodeCp932(bytes.substr(from, end - from));
        from = end + 2;
        ++lines;
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_EQ(line.find_first_of(u"\r\n\uFFFD"), std::u16string::npos);
        const auto tab = line.find(u'\t');
        ASSERT_NE(tab, std::u16string::npos);
        EXPECT_GT(tab, 0u);
        for (auto open = line.find(u'【', tab); open != std::u16string::npos;
             open = line.find(u'【', open + 1)) {
            const auto close = line.find(u'】', open);
            ASSERT_NE(close, std::u16string::npos);
            EXPECT_FALSE(table.readingOf(line.substr(open, close - open + 1)).empty());
        }
    }
    EXPECT_GE(lines, 300u);
}

}  // namespace
}  // namespace mirta7
