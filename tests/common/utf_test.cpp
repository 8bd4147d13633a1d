/*
 * Tests conversion between UTF-8 and UTF-16. Well-formed text round-trips and validates, and each
 * malformed UTF-8 sequence decodes to one U+FFFD and fails validation. A lone surrogate encodes as
 * the UTF-8 form of U+FFFD.
 */
#include "common/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

using namespace std::string_literals;

TEST(Utf8, RoundTripsWellFormedText) {
    const std::u16string cases[] = {
        u"", u"abc", u"a\0b"s, u"日本語", u"\u00e9\u0800\uFFFF", u"\xD83D\xDE00x"};
    for (const std::u16string& text : cases) {
        const std::string bytes = toUtf8(text);
        SCOPED_TRACE(bytes);
        EXPECT_TRUE(isValidUtf8(bytes));
        EXPECT_EQ(fromUtf8(bytes), text);
    }
}

// A truncated sequence gives one replacement, and an ASCII byte after it survives. An overlong
// form, an encoded surrogate, a value above U+10FFFF, and the run of two stray continuation bytes
// each give a single replacement.
TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x80", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},            // truncated at the end
        {"\xE6\x97x", u"\uFFFDx"},        // truncated before ASCII
        {"\xC0\xAF", u"\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},  // above U+10FFFF
        {"\xFF\xFE", u"\uFFFD\uFFFD"},
        {"\xE6\x97\xA5\x80\x80", u"日\uFFFD"},  // stray continuation bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_FALSE(isValidUtf8(c.bytes));
        EXPECT_EQ(fromUtf8(c.bytes), c.text);
    }
}

TEST(Utf8, LoneSurrogatesBecomeReplacement) {
    // EF BF BD is U+FFFD in UTF-8. High and low surrogates alike are replaced, whether alone or
    // between other characters.
    EXPECT_EQ(toUtf8(u"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(u"a\xDC00"
                     u"b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(toUtf8(u"\xD83D"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace common
