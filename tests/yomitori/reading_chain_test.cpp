#include "yomitori/reading_chain.h"

#include <gtest/gtest.h>

#include <string>

#include "common/utf.h"
#include "fake_reading.h"

namespace yomitori {
namespace {

using testing::FakeReading;

/// A chain over two table sources that counts the readings each is asked for and how often the second is
/// opened.
struct Chain {
    int firstCalls = 0, secondCalls = 0, opens = 0;
    std::unique_ptr<ReadingService> service;

    Chain(std::map<std::u16string, std::u16string> first, std::map<std::u16string, std::u16string> second,
          bool secondOpens = true) {
        service = chainReadings(
            std::make_unique<FakeReading>(std::move(first), &firstCalls),
            [this, second = std::move(second), secondOpens]() -> std::unique_ptr<ReadingService> {
                ++opens;
                if (!secondOpens) return nullptr;
                return std::make_unique<FakeReading>(second, &secondCalls);
            });
    }
};

TEST(ReadingChain, SecondSourceReadsTheRunsTheFirstLeaves) {
    Chain chain({{u"催淫剤を", u"催淫ざいを"},
                 {u"亜剌比亜", u"あ剌比あ"},
                 {u"中々", u"なかなか"},
                 {u"日本語", u"にほんご"},
                 {u"x剌y剌", u"x剌y剌"},
                 {u"熙々", u"熙々"},
                 {u"腕ｶﾀ", u"腕ｶﾀ"}},
                {{u"催淫", u"さいいん"}, {u"剌比", u"らつひ"}, {u"剌", u"らつ"}, {u"腕", u"うで"}});
    const struct {
        std::u16string text, reading;
    } cases[] = {
        {u"日本語", u"にほんご"},          // all read: the second source is not needed
        {u"中々", u"なかなか"},            // a mark the first source repeated
        {u"催淫剤を", u"さいいんざいを"},  // one run left, text after it kept
        {u"亜剌比亜", u"あらつひあ"},      // a run inside the reading
        {u"x剌y剌", u"xらつyらつ"},        // two runs, each read alone
        {u"熙々", u"熙々"},                // a run the second source has no reading for stays
        {u"腕ｶﾀ", u"うでｶﾀ"},              // what follows a run passes as it stands
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.text));
        EXPECT_EQ(chain.service->reading(c.text), c.reading);
    }
    EXPECT_EQ(chain.opens, 1);        // opened once, for the first reading that held kanji
    EXPECT_EQ(chain.secondCalls, 6);  // one for each run left, none for 日本語 or 中々
}

TEST(ReadingChain, SecondSourceOpenedOnlyWhenAReadingHoldsKanji) {
    Chain chain({{u"日本語", u"にほんご"}, {u"かな", u"かな"}}, {});
    EXPECT_EQ(chain.service->reading(u"日本語"), u"にほんご");
    EXPECT_EQ(chain.service->reading(u"かな"), u"かな");
    EXPECT_EQ(chain.service->reading(u"未知"), std::nullopt);  // the first has none: nothing
    EXPECT_EQ(chain.opens, 0);
    EXPECT_EQ(chain.firstCalls, 3);
}

TEST(ReadingChain, AnswersThatDoNotReadTheRunLeaveIt) {
    // The second source gives nothing, nothing at all, kanji again, or cannot be opened.
    Chain chain({{u"甲", u"甲"}, {u"乙", u"乙"}, {u"丙", u"丙"}, {u"丁", u"丁"}},
                {{u"乙", u""}, {u"丙", u"丙い"}});
    for (const std::u16string text : {u"甲", u"乙", u"丙", u"丁"})
        EXPECT_EQ(chain.service->reading(text), text);

    Chain unopened({{u"甲", u"甲"}}, {}, false);
    EXPECT_EQ(unopened.service->reading(u"甲"), u"甲");
    EXPECT_EQ(unopened.service->reading(u"甲"), u"甲");
    EXPECT_EQ(unopened.opens, 1);  // never tried again
}

TEST(ReadingChain, NoFirstSourceNoChain) {
    EXPECT_EQ(chainReadings(nullptr, [] { return std::unique_ptr<ReadingService>(); }), nullptr);
}

}  // namespace
}  // namespace yomitori
