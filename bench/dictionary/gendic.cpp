// mirta7-gendic OUTFILE [--lines N] [--seed S]: writes a full-size dictionary in the file format (CP932,
// CR LF), made of caret-notation headwords and Japanese glosses with labels, marks and brackets. The same
// seed always gives the same file.

#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>

#include "common/cp932.h"

namespace {

// Headwords are built in caret notation from these tables: an optional prefix, one to three onset
// and vowel syllables, a suffix that may be empty, then an ending.
constexpr std::array<std::u16string_view, 28> kOnsets = {
    u"b", u"c", u"c^", u"d", u"f",  u"g", u"g^", u"h", u"h^", u"j",  u"j^", u"k",  u"l",  u"m",
    u"n", u"p", u"r",  u"s", u"s^", u"t", u"v",  u"z", u"kr", u"pl", u"st", u"tr", u"sk", u"gr"};
constexpr std::array<std::u16string_view, 8> kVowels = {u"a", u"e", u"i", u"o", u"u", u"au", u"ej", u"oj"};
constexpr std::array<std::u16string_view, 12> kSuffixes = {u"",   u"et",  u"eg", u"ul", u"ist", u"ej",
                                                           u"ig", u"ig^", u"ar", u"an", u"ec",  u"ad"};
constexpr std::array<std::u16string_view, 6> kEndings = {u"o", u"a", u"i", u"e", u"on", u"oj"};
constexpr std::array<std::u16string_view, 4> kPrefixes = {u"mal", u"re", u"ek", u"dis"};

constexpr std::array<std::u16string_view, 16> kLabels = {
    u"【医】", u"【動】", u"【植】", u"【化】", u"【法】", u"【経】", u"【理】", u"【数】",
    u"【鉱】", u"【鳥】", u"【魚】", u"【虫】", u"【文】", u"【宗】", u"【楽】", u"【料】"};
constexpr std::array<std::u16string_view, 6> kMarks = {u"《口》", u"《古》", u"《詩》",
                                                       u"《俗》", u"《文》", u"《稀》"};
constexpr std::array<std::u16string_view, 40> kWords = {
    u"良い",   u"美しい", u"速く走る", u"考える",     u"病院",     u"医者",       u"薬",     u"動物",
    u"植物",   u"花",     u"木材",     u"水",         u"火山",     u"電気",       u"法律",   u"裁判所",
    u"経済",   u"銀行",   u"学校",     u"先生",       u"生徒",     u"いぬ",       u"ねこ",   u"さかな",
    u"とり",   u"ひかり", u"こころ",   u"あたらしい", u"パン",     u"コーヒー",   u"ミルク", u"テーブル",
    u"ガラス", u"ボタン", u"ドア",     u"歩き回る",   u"書き直す", u"読み上げる", u"結婚式", u"天気予報"};
constexpr std::array<std::u16string_view, 8> kNotes = {u"（古語）",   u"（比喩的に）", u"{〜を}",
                                                       u"[口語]",     u"（複数形で）", u"{人に}",
                                                       u"（= bona）", u"（=> mal-）"};

// Every choice comes from one mt19937 seeded by the caller, so the order of pick calls is part of
// the output: moving or adding a call changes every file made from a given seed.
class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // One headword, in about one line of five a second after a semicolon, a TAB, a label one time
    // in three, a mark one in eight, then words each followed by a separator until the whole line,
    // headword included, reaches its length.
    std::u16string line() {
        std::u16string text = headword();
        if (pick(5) == 0) text += u";" + headword();
        text += u'\t';
        if (pick(3) == 0) text += any(kLabels);
        if (pick(8) == 0) text += any(kMarks);
        // The loop stops only once the target is reached, so with pick(20) giving 5 the target is
        // 65 and a line at 63 units still gets a whole word and separator more.
        const std::size_t length = 60 + pick(20);
        while (text.size() < length) {
            text += any(kWords);
            // Cases 0 to 3 each come one time in six; the default, the full-width semicolon, two
            // times in six.
            switch (pick(6)) {
                case 0:
                    text += any(kNotes);
                    break;
                case 1:
                    text += u"、";
                    break;
                case 2:
                    text += u", ";
                    break;
                case 3:
                    text += number();
                    break;
                default:
                    text += u"；";
                    break;
            }
        }
        return text;
    }

  private:
    std::uint32_t pick(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
    template <std::size_t N>
    std::u16string_view any(const std::array<std::u16string_view, N>& table) {
        return table[pick(N)];
    }

    // With no prefix, two syllables kr+a and l+ej, suffix ist and ending o, this gives kralejisto.
    std::u16string headword() {
        std::u16string word;
        if (pick(6) == 0) word += any(kPrefixes);
        for (std::uint32_t i = 0, n = 1 + pick(3); i < n; ++i) {
            word += any(kOnsets);
            word += any(kVowels);
        }
        word += any(kSuffixes);
        word += any(kEndings);
        return word;
    }

    // 1 to 2000 in parentheses, the ASCII digits widened one by one to char16_t.
    std::u16string number() {
        const auto digits = std::to_string(1 + pick(2000));
        return u"(" + std::u16string(digits.begin(), digits.end()) + u")";
    }

    std::mt19937 random_;
};

int usage() {
    std::cerr << "usage: mirta7-gendic OUTFILE [--lines N] [--seed S]\n";
    return 2;
}

// Accepts only a whole decimal uint32: "", "12x", "-3" and values over 4 294 967 295 all fail.
bool parseNumber(std::string_view text, std::uint32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    // The output file comes first; anything that looks like an option there is a mistake, not a name.
    if (argc < 2 || argv[1][0] == '-') return usage();
    std::uint32_t lines = 145001;
    std::uint32_t seed = 7;
    // Options come in flag and value pairs; an unknown flag, a missing value or a bad number ends
    // in usage, and a repeated flag keeps its last value.
    for (int i = 2; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return usage();
        if (flag == "--lines" && parseNumber(argv[i + 1], lines)) continue;
        if (flag == "--seed" && parseNumber(argv[i + 1], seed)) continue;
        return usage();
    }

    Generator generator(seed);
    // The whole file is built in memory, line by line in CP932 with CR LF, and written at once.
    std::string bytes;
    for (std::uint32_t i = 0; i < lines; ++i) {
        bytes += common::encodeCp932(generator.line());
        bytes += "\r\n";
    }
    std::ofstream file(argv[1], std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also fails here, since its write and flush find the stream
    // already failed.
    if (!file.flush()) {
        std::cerr << "mirta7-gendic: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
