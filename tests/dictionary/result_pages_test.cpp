/*
 * Checks the dictionary search against stores built in memory. keyMatches decides whether one
 * stored key matches a search key and tail. kensakuSBNEW0 turns typed text into the first page of
 * matching entries and records the search in a SearchState, and continuePage reads that state to
 * produce the next page. Entries appear as "headword:gloss" lines ending in CR LF. A full page
 * ends with kContinuationLine and leaves continueEnabled set, with resumeIndex just past the last
 * entry listed. A search with no match gives the not-found line.
 */
#include "mirta7/dictionary/result_pages.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace mirta7 {
namespace {

using testing::storeOf;
using testing::utf8;

/// The page the given entries (as stored) make, without a continuation line.
std::u16string pageOf(std::initializer_list<std::u16string_view> entries) {
    // Every entry gets its own CR LF, so an empty entry (a blank line of the file) still adds a
    // bare CR LF, as TwoStarsListEveryEntry expects.
    std::u16string page;
    for (const auto entry : entries) page.append(entry).append(u"\r\n");
    return page;
}

// Keys hold each form between ';' marks. A case matches when some occurrence of searchKey is
// followed, inside the same form, by tail, and the tail may overlap the occurrence. In
// ";akra;ekkri;" the first "kr" fails and the second, in "ekkri", succeeds. Comparison is exact,
// so ";Cxu;" does not match ";c^u;".
TEST(KeyMatches, TailSearchWalksEveryForm) {
    const struct {
        std::u16string key;
        std::u16string searchKey;
        std::u16string tail;
        bool matches;
    } cases[] = {
        {u";malsanulejo;", u";mal", u"ejo;", true},
        {u";malbona;", u";mal", u"ejo;", false},
        {u";ab;", u";ab", u"b;", true},  // the ending overlaps the beginning
        {u";a;", u";a", u"a;", true},
        {u";akra;ekkri;", u"kr", u"ri;", true},  // the second occurrence of the key
        {u";akra;ekkro;", u"kr", u"ri;", false},
        {u";x;mal;kejo;", u";mal", u"ejo;", false},  // the ending belongs to another form
        {u";abcd;", u"ab", u"cd;", true},
        {u";ab;cd;", u"ab", u"cd;", false},
        {u";cd;", u"", u"cd;", true},
        {u";c^u;", u";c^u;", u"", true},
        {u";Cxu;", u";c^u;", u"", false},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's three texts in UTF-8.
        SCOPED_TRACE(utf8(c.key) + " key " + utf8(c.searchKey) + " tail " + utf8(c.tail));
        EXPECT_EQ(keyMatches(c.key, c.searchKey, c.tail), c.matches);
    }
}

// All three typings normalise to "c^u" and the key ";c^u;". Only entries with a form exactly "c^u"
// are listed: "Cxu" and "C^u" differ in notation or case, and "malc^u" merely contains it.
// "cu;c^u" matches by its second form.
TEST(Search, ExactSearchComparesNotationAndCaseExactly) {
    const WordStore store = storeOf({"c^u\tĉu", "Cxu\tx", "C^u\ty", "cu;c^u\tz", "malc^u\tw"});
    for (const std::u16string typed : {u"cxu", u"c^u", u"ｃｘｕ"}) {
        SCOPED_TRACE(utf8(typed));
        SearchState state;
        EXPECT_EQ(utf8(kensakuSBNEW0(store, state, typed, false)), utf8(pageOf({u"c^u:ĉu", u"cu;c^u:z"})));
        EXPECT_EQ(state.searchKey, u";c^u;");
        EXPECT_FALSE(state.continueEnabled);
    }
}

// The empty word becomes the key ";;", which no single stored key holds. "*" and a kana word on an
// empty store also give the not-found line.
TEST(Search, NothingFoundAndEmptyStore) {
    SearchState state;
    EXPECT_EQ(kensakuSBNEW0(storeOf({"bona\tgood"}), state, u"", false), u"見つかりません\r\n");
    // A blank line of the file has no form, so the empty word does not list it either.
    EXPECT_EQ(kensakuSBNEW0(storeOf({"bona\tgood", ""}), state, u"", false), u"見つかりません\r\n");
    // The same SearchState is reused across these calls, so each search starts from whatever the
    // previous one left.
    EXPECT_EQ(kensakuSBNEW0(WordStore(), state, u"*", false), u"見つかりません\r\n");
    EXPECT_EQ(kensakuSBNEW0(WordStore(), state, u"いぬ", false), u"見つかりません\r\n");
}

// "**" gives an empty key and tail, which match every entry including the blank one, and the state
// keeps that empty key.
TEST(Search, TwoStarsListEveryEntry) {
    const WordStore store = storeOf({"a\tx", "", "b;c\tいぬ"});
    SearchState state;
    EXPECT_EQ(utf8(kensakuSBNEW0(store, state, u"**", false)), utf8(pageOf({u"a:x", u"", u"b;c:いぬ"})));
    EXPECT_EQ(state.searchKey, u"");
}

// Without a TAB the whole line is the headword. An exact search needs the full text, so "kapv", a
// mere prefix, finds nothing.
TEST(Search, EntryWithoutColonCountsWholeAsHeadword) {
    const WordStore store = storeOf({"nur kapvorto", "bona\tgood"});
    SearchState state;
    EXPECT_EQ(kensakuSBNEW0(store, state, u"nur kapvorto", false), u"nur kapvorto\r\n");
    EXPECT_EQ(kensakuSBNEW0(store, state, u"kapv", false), u"見つかりません\r\n");
}

// Per the cases, kana of any width or script find the same entry, since typed kana become
// half-width katakana. An unstarred word must equal a whole comma-separated part of the gloss,
// ignoring the 【】 label and the full-width parenthesised part, so "猫" and "動" find nothing. Stars
// allow prefix, suffix or inner matches.
TEST(Search, GlossFoundByEitherFormNotInsideBrackets) {
    // Latin-letter glosses between them: no gloss search can match those, whatever their neighbours.
    const WordStore store = storeOf({"hundo\t【動】犬, いぬ", "angla\tCD player", "kato\tねこ（猫）",
                                     "varma\t温かい", "plena\tＡＢＣ", "disko\tCDプレーヤー"});
    const struct {
        std::u16string typed;
        std::u16string page;
    } cases[] = {
        {u"犬", pageOf({u"hundo:【動】犬, いぬ"})},
        {u"いぬ", pageOf({u"hundo:【動】犬, いぬ"})},
        {u"イヌ", pageOf({u"hundo:【動】犬, いぬ"})},
        {u"ｲﾇ", pageOf({u"hundo:【動】犬, いぬ"})},
        {u"ねこ", pageOf({u"kato:ねこ（猫）"})},
        {u"猫", u"見つかりません\r\n"},
        {u"動", u"見つかりません\r\n"},
        {u"*温*", pageOf({u"varma:温かい"})},
        {u"*かい", pageOf({u"varma:温かい"})},
        {u"CDプレーヤー", pageOf({u"disko:CDプレーヤー"})},
        {u"*ＣＤプ*", pageOf({u"disko:CDプレーヤー"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.typed));
        SearchState state;
        EXPECT_EQ(utf8(kensakuSBNEW0(store, state, c.typed, false)), utf8(c.page));
    }
}

/// Lines "w0", "w1", ... with the gloss.
std::vector<std::string> numbered(std::size_t count, const std::string& gloss = "x") {
    // Entry i is "w<i>" plus the gloss, so every entry matches a prefix search for "w", and
    // indices 0 to 9 give three-unit headwords with the colon.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(std::string(1, 'w').append(std::to_string(i)).append("\t").append(gloss));
    return lines;
}

// Sixteen matches fill a page by count. The continuation line is written even though nothing
// remains, so continuePage returns only the end-of-search mark, clears continueEnabled and leaves
// resumeIndex at 16.
TEST(Pages, SixteenEntriesFillAPageThenTheSearchCompletes) {
    const WordStore store = storeOf(numbered(16));
    SearchState state;
    const std::u16string first = kensakuSBNEW0(store, state, u"w", true);
    EXPECT_TRUE(first.ends_with(u"w15:x\r\n ( 続く ) \r\n"));
    EXPECT_TRUE(state.continueEnabled);
    EXPECT_EQ(state.resumeIndex, 16u);
    EXPECT_EQ(continuePage(store, state), u" (検索完了)\r\n");
    EXPECT_FALSE(state.continueEnabled);
    EXPECT_EQ(state.resumeIndex, 16u);
}

// Fifteen entries stay under the count, so the page ends on the last entry without a continuation
// line.
TEST(Pages, FifteenEntriesMakeOnePage) {
    const WordStore store = storeOf(numbered(15));
    SearchState state;
    const std::u16string page = kensakuSBNEW0(store, state, u"*", false);
    EXPECT_TRUE(page.ends_with(u"w14:x\r\n"));
    EXPECT_EQ(page.find(u"続く"), std::u16string::npos);
    EXPECT_FALSE(state.continueEnabled);
}

// "longa:" plus 560 units plus CR LF is 568 units. That already fills a page, so it is listed
// alone, resumeIndex is 1, and the next page holds "alia:x" and closes the search.
TEST(Pages, OneLongEntryFillsAPage) {
    const std::string gloss(560, 'g');
    const WordStore store = storeOf({"longa\t" + gloss, "alia\tx"});
    SearchState state;
    EXPECT_EQ(utf8(kensakuSBNEW0(store, state, u"*", false)), "longa:" + gloss + "\r\n ( 続く ) \r\n");
    EXPECT_EQ(state.resumeIndex, 1u);
    EXPECT_EQ(continuePage(store, state), u"alia:x\r\n");
    EXPECT_FALSE(state.continueEnabled);
}

TEST(Pages, UnitLimitCountsLineEnds) {
    // Lines of 50 units with their CR LF: eleven (550 units) still fit, the twelfth fills the page.
    const std::string gloss(50 - 2 - 3, 'g');  // "wN:" + gloss + CR LF
    std::vector<std::string> lines = numbered(10, gloss);
    // The "v" headwords keep the three-unit "wN:" length; "w10" and "w11" would be one unit
    // longer.
    lines.push_back("v0\t" + gloss);
    lines.push_back("v1\t" + gloss);
    const WordStore store = storeOf(lines);
    SearchState state;
    const std::u16string page = kensakuSBNEW0(store, state, u"*", false);
    // The entry that reaches the limit is still listed before the page closes: 12 × 50 = 600
    // units, then the continuation line.
    EXPECT_EQ(page.size(), 12 * 50 + std::u16string_view(kContinuationLine).size());
    EXPECT_EQ(state.resumeIndex, 12u);
    SearchState eleven;
    const WordStore elevenLines = storeOf(std::vector<std::string>(lines.begin(), lines.begin() + 11));
    EXPECT_EQ(kensakuSBNEW0(elevenLines, eleven, u"*", false).size(), 550u);
    EXPECT_FALSE(eleven.continueEnabled);
}

// Even entries are "malbona" and odd ones "bona". An exact "bona" skips the even ones, so the 16th
// match is entry 31 and resumeIndex is 32. continuePage then lists 33, 35, 37 and 39 in order,
// with nothing repeated.
TEST(Pages, ContinuationSkipsNonMatchesAndKeepsOrder) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back((i % 2 ? "bona" : "malbona") + std::string("\t") + std::to_string(i));
    const WordStore store = storeOf(lines);
    SearchState state;
    std::u16string all = kensakuSBNEW0(store, state, u"bona", false);
    EXPECT_EQ(state.resumeIndex, 32u);  // the 16th match is entry 31
    all += continuePage(store, state);
    EXPECT_FALSE(state.continueEnabled);
    std::u16string expected;
    for (int i = 1; i < 40; i += 2) {
        expected += u"bona:" + common::fromUtf8(std::to_string(i)) + u"\r\n";
        // The continuation line closes the first page right after its sixteenth entry.
        if (i == 31) expected += kContinuationLine;
    }
    EXPECT_EQ(utf8(all), utf8(expected));
}

// A fresh SearchState starts with continueEnabled set and an empty search, so continuing lists
// every entry from the first.
TEST(Pages, BeforeTheFirstSearchContinueListsTheStore) {
    const WordStore store = storeOf({"a\tx", "b\ty"});
    SearchState state;
    EXPECT_TRUE(state.continueEnabled);
    EXPECT_EQ(continuePage(store, state), u"a:x\r\nb:y\r\n");
}

TEST(Pages, PatternThatStraddlesTwoKeysIsNoMatch) {
    // ";;" and "a;" occur only across the end of one key and the start of the next.
    const WordStore store = storeOf({"ba\tx", "b\ty"});
    SearchState state;
    EXPECT_EQ(kensakuSBNEW0(store, state, u"", false), u"見つかりません\r\n");
    EXPECT_EQ(kensakuSBNEW0(store, state, u"*a;;b*", false), u"見つかりません\r\n");
}

// Very long, star-only, separator-only, control-character, lone-surrogate and noncharacter inputs
// must each give a non-empty page, in both exact and prefix mode. The store includes an empty
// headword and a blank line to meet them.
TEST(Search, TypedTextOfAnyLengthOrContent) {
    const WordStore store = storeOf({"bona\tgood", "\tempty headword", ""});
    const std::u16string inputs[] = {
        std::u16string(100000, u'a'),
        std::u16string(100000, u'*'),
        std::u16string(5000, u'い'),
        u"*;*",
        u";",
        u"**;",
        std::u16string(u"\0\r\n", 3),
        std::u16string(1, char16_t{0xD800}),
        u"*\uFFFF*x",
    };
    for (const auto& typed : inputs) {
        SCOPED_TRACE(typed.size());
        for (const bool prefix : {false, true}) {
            SearchState state;
            EXPECT_FALSE(kensakuSBNEW0(store, state, typed, prefix).empty());
        }
    }
}

}  // namespace
}  // namespace mirta7
