#include "mirta7/transcription/kana_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mirta7::kana {
namespace {

struct Pair {
    char16_t first;
    char16_t second;
    std::u16string_view written;
};

// clang-format off: one row of the syllable table a line
constexpr Pair kTwoKana[] = {
    {u'キ', u'ャ', u"kja"}, {u'キ', u'ュ', u"kju"}, {u'キ', u'ョ', u"kjo"}, {u'ギ', u'ャ', u"gja"},
    {u'ギ', u'ュ', u"gju"}, {u'ギ', u'ョ', u"gjo"}, {u'シ', u'ャ', u"sxa"}, {u'シ', u'ュ', u"sxu"},
    {u'シ', u'ョ', u"sxo"}, {u'ジ', u'ャ', u"jxa"}, {u'ジ', u'ュ', u"jxu"}, {u'ジ', u'ョ', u"jxo"},
    {u'チ', u'ェ', u"cxe"}, {u'チ', u'ャ', u"cxa"}, {u'チ', u'ュ', u"cxu"}, {u'チ', u'ョ', u"cxo"},
    {u'ヂ', u'ャ', u"zja"}, {u'ヂ', u'ュ', u"zju"}, {u'ヂ', u'ョ', u"zjo"}, {u'ニ', u'ャ', u"nja"},
    {u'ニ', u'ュ', u"nju"}, {u'ニ', u'ョ', u"njo"}, {u'ヒ', u'ャ', u"hja"}, {u'ヒ', u'ュ', u"hju"},
    {u'ヒ', u'ョ', u"hjo"}, {u'ビ', u'ャ', u"bja"}, {u'ビ', u'ュ', u"bju"}, {u'ビ', u'ョ', u"bjo"},
    {u'ピ', u'ェ', u"pje"}, {u'ピ', u'ャ', u"pja"}, {u'ピ', u'ュ', u"pju"}, {u'ピ', u'ョ', u"pjo"},
    {u'ミ', u'ャ', u"mja"}, {u'ミ', u'ュ', u"mju"}, {u'ミ', u'ョ', u"mjo"}, {u'リ', u'ャ', u"rja"},
    {u'リ', u'ュ', u"rju"}, {u'リ', u'ョ', u"rjo"}, {u'ツ', u'ァ', u"ca"},  {u'ツ', u'ィ', u"ci"},
    {u'ツ', u'ェ', u"ce"},  {u'ツ', u'ォ', u"co"},  {u'フ', u'ァ', u"fa"},  {u'フ', u'ィ', u"fi"},
    {u'フ', u'ェ', u"fe"},  {u'フ', u'ォ', u"fo"},  {u'ヴ', u'ァ', u"va"},  {u'ヴ', u'ィ', u"vi"},
    {u'ヴ', u'ェ', u"ve"},  {u'ヴ', u'ォ', u"vo"},  {u'ウ', u'ィ', u"ui"},  {u'ウ', u'ェ', u"ue"},
    {u'ウ', u'ォ', u"uo"},  {u'ク', u'ァ', u"kua"}, {u'ク', u'ォ', u"kuo"}, {u'テ', u'ィ', u"ti"},
    {u'デ', u'ィ', u"di"},  {u'ト', u'ゥ', u"tu"},  {u'ド', u'ゥ', u"du"},
};
// clang-format on
static_assert(std::size(kTwoKana) == 59);

struct Single {
    char16_t c;
    std::u16string_view written;
};

// clang-format off: one row of the kana table a line
constexpr Single kKatakana[] = {
    {u'ア', u"a"},   {u'イ', u"i"},   {u'ウ', u"u"},   {u'エ', u"e"},   {u'オ', u"o"},  {u'ァ', u"a"},
    {u'ィ', u"i"},   {u'ゥ', u"u"},   {u'ェ', u"e"},   {u'ォ', u"o"},   {u'カ', u"ka"}, {u'キ', u"ki"},
    {u'ク', u"ku"},  {u'ケ', u"ke"},  {u'コ', u"ko"},  {u'サ', u"sa"},  {u'シ', u"si"}, {u'ス', u"su"},
    {u'セ', u"se"},  {u'ソ', u"so"},  {u'タ', u"ta"},  {u'チ', u"cxi"}, {u'ツ', u"cu"}, {u'テ', u"te"},
    {u'ト', u"to"},  {u'ナ', u"na"},  {u'ニ', u"ni"},  {u'ヌ', u"nu"},  {u'ネ', u"ne"}, {u'ノ', u"no"},
    {u'ハ', u"ha"},  {u'ヒ', u"hi"},  {u'フ', u"hu"},  {u'ヘ', u"he"},  {u'ホ', u"ho"}, {u'マ', u"ma"},
    {u'ミ', u"mi"},  {u'ム', u"mu"},  {u'メ', u"me"},  {u'モ', u"mo"},  {u'ヤ', u"ja"}, {u'ユ', u"ju"},
    {u'ヨ', u"jo"},  {u'ラ', u"ra"},  {u'リ', u"ri"},  {u'ル', u"ru"},  {u'レ', u"re"}, {u'ロ', u"ro"},
    {u'ワ', u"uxa"}, {u'ヲ', u" o "}, {u'ガ', u"ga"},  {u'ギ', u"gi"},  {u'グ', u"gu"}, {u'ゲ', u"ge"},
    {u'ゴ', u"go"},  {u'ザ', u"za"},  {u'ジ', u"jxi"}, {u'ズ', u"zu"},  {u'ゼ', u"ze"}, {u'ゾ', u"zo"},
    {u'ダ', u"da"},  {u'ヂ', u"gxi"}, {u'ヅ', u"zu"},  {u'デ', u"de"},  {u'ド', u"do"}, {u'バ', u"ba"},
    {u'ビ', u"bi"},  {u'ブ', u"bu"},  {u'ベ', u"be"},  {u'ボ', u"bo"},  {u'パ', u"pa"}, {u'ピ', u"pi"},
    {u'プ', u"pu"},  {u'ペ', u"pe"},  {u'ポ', u"po"},  {u'ン', u"n'"},
};

// Full-width digits as the converter leaves them, in the x-system like every other "chi".
constexpr Single kFullWidthDigits[] = {
    {u'１', u"icxi"}, {u'２', u"ni"},   {u'３', u"san'"},  {u'４', u"yon'"}, {u'５', u"go"},
    {u'６', u"roku"}, {u'７', u"nana"}, {u'８', u"hacxi"}, {u'９', u"kju"},  {u'０', u"rei"},
};

constexpr Single kCircledNumbers[] = {
    {u'①', u"maruicxi,"}, {u'②', u"maruni,"},    {u'③', u"marusan,"},
    {u'④', u"maruyon,"},  {u'⑤', u"marugo,"},    {u'⑥', u"maruroku,"},
    {u'⑦', u"marunana,"}, {u'⑧', u"maruhacxi,"}, {u'⑨', u"marukju,"},
};

constexpr Single kSymbols[] = {
    {u'α', u"alfa,"},
    {u'β', u"beeta,"},
    {u'｛', u"("},
    {u'《', u"("},
    {u'｝', u")"},
    {u'》', u")"},
    {u'○', u"siromaru,"},
    {u'〒', u"juubin,"},
    {u'◎', u"nuzjuumaru,"},
    {u'☆', u"hosxizirusxi,"},
    {u'●', u"kuromaru,"},
    {u'～', u"namidassju"},
    {u'＝', u",ikooru,"},
    {u'→', u",migijajxirusi,"},
    {u'←', u",hidarijajxirusi,"},
    {u'：', u" "},
    {u'；', u" "},
    {u'｜', u"tatebou "},
    {u'／', u"slash, "},
    {u'＾', u"hatto, "},
    {u'^', u"hat, "},
    {u'\\', u"enzirusxi,"},
    {u'￥', u"enzirusxi,"},
    {u'＃', u"shaap,"},
    {u'＠', u"atto maaku,"},
    {u'@', u"atto maaku, "},
    {u'＆', u"ampasand,"},
    {u'/', u", slash, "},
    {u'。', u". "},
    {u'，', u", "},
    {u'、', u", "},
    {u'"', u"\""},
    {u'「', u" "},
    {u'『', u" "},
    {u'【', u" "},
    {u'≪', u" "},
    {u'」', u",  "},
    {u'』', u", "},
    {u'】', u", "},
    {u'≫', u", "},
    {u'△', u"sankaku, "},
    {u'ッ', u"ッ"},
    {u' ', u" "},
    {u'\'', u" "},
    {u'_', u" "},
    {u'|', u" "},
    {u'\u3000', u" "},
    {u'□', u" "},
    {u'■', u" "},
    {u'・', u" "},
    {u'！', u" "},
};

// clang-format on

// All single-character tables in one array sorted by character, for a binary search.
constexpr auto kSingles = [] {
    std::array<Single, std::size(kKatakana) + std::size(kFullWidthDigits) + std::size(kCircledNumbers) +
                           std::size(kSymbols)>
        all{};
    auto out = std::copy(std::begin(kKatakana), std::end(kKatakana), all.begin());
    out = std::copy(std::begin(kFullWidthDigits), std::end(kFullWidthDigits), out);
    out = std::copy(std::begin(kCircledNumbers), std::end(kCircledNumbers), out);
    std::copy(std::begin(kSymbols), std::end(kSymbols), out);
    std::sort(all.begin(), all.end(), [](const Single& a, const Single& b) { return a.c < b.c; });
    return all;
}();
static_assert(std::adjacent_find(kSingles.begin(), kSingles.end(),
                                 [](const Single& a, const Single& b) { return a.c == b.c; }) ==
                  kSingles.end(),
              "a character stands in two tables");

constexpr auto kPairs = [] {
    std::array<Pair, std::size(kTwoKana)> sorted{};
    std::copy(std::begin(kTwoKana), std::end(kTwoKana), sorted.begin());
    std::sort(sorted.begin(), sorted.end(), [](const Pair& a, const Pair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return sorted;
}();

// Only a small kana can be the second of a pair; most characters are turned away by their range.
constexpr std::u16string_view kSecondOfPair = u"ァィゥェォャュョ";
constexpr char16_t kSecondLow = *std::min_element(kSecondOfPair.begin(), kSecondOfPair.end());
constexpr char16_t kSecondHigh = *std::max_element(kSecondOfPair.begin(), kSecondOfPair.end());

// kSingles by character, as pages of 256 characters: only the few pages that hold entries are stored,
// so a lookup is two array reads and the blocks without entries (kanji) cost nothing.
constexpr std::uint8_t kNone = 0xFF;
static_assert(kSingles.size() < kNone);

constexpr std::size_t kPageCount = [] {
    std::size_t pages = 0;
    for (std::size_t i = 0; i < kSingles.size(); ++i)
        pages += (i == 0 || (kSingles[i].c >> 8) != (kSingles[i - 1].c >> 8));
    return pages;
}();

struct SingleIndex {
    std::array<std::uint8_t, 256> pageOf{};
    std::array<std::array<std::uint8_t, 256>, kPageCount> entryOf{};
};
constexpr SingleIndex kSingleIndex = [] {
    SingleIndex index;
    for (auto& page : index.pageOf) page = kNone;
    for (auto& page : index.entryOf) {
        for (auto& entry : page) entry = kNone;
    }
    std::uint8_t pages = 0;
    for (std::size_t i = 0; i < kSingles.size(); ++i) {
        const std::size_t high = kSingles[i].c >> 8;
        if (index.pageOf[high] == kNone) index.pageOf[high] = pages++;
        index.entryOf[index.pageOf[high]][kSingles[i].c & 0xFF] = static_cast<std::uint8_t>(i);
    }
    return index;
}();

std::u16string_view twoKana(char16_t first, char16_t second) {
    if (second < kSecondLow || second > kSecondHigh ||
        kSecondOfPair.find(second) == std::u16string_view::npos) {
        return {};
    }
    const auto it = std::lower_bound(kPairs.begin(), kPairs.end(), Pair{first, second, {}},
                                     [](const Pair& a, const Pair& b) {
                                         return a.first != b.first ? a.first < b.first : a.second < b.second;
                                     });
    return (it != kPairs.end() && it->first == first && it->second == second) ? it->written
                                                                              : std::u16string_view();
}

std::u16string_view singleCharacter(char16_t c) {
    const std::uint8_t page = kSingleIndex.pageOf[c >> 8];
    if (page == kNone) return {};
    const std::uint8_t entry = kSingleIndex.entryOf[page][c & 0xFF];
    return entry == kNone ? std::u16string_view() : kSingles[entry].written;
}

}  // namespace

Spelling spell(char16_t c, char16_t next) {
    if (const auto pair = twoKana(c, next); !pair.empty()) return {pair, 2};
    const auto single = singleCharacter(c);
    return {single, single.empty() ? 0u : 1u};
}

}  // namespace mirta7::kana
