/*
 * Turns the converter's arguments into Options: each argument that is an option is looked up in a
 * table pairing a letter with a boolean member and its mapping flags, and every other argument is
 * counted as a file. After all arguments, the flags of every set boolean are combined into
 * mapFlags and tried on an empty text. An unknown letter or a rejected flag mix prints the usage
 * and makes the result false, but parsing still goes on to the end.
 */
#include "yomitori/command_line.h"

#include <array>

#include "common/lcmap.h"

namespace yomitori {
namespace {

constexpr std::string_view kUsage =
    "Yomitori ver 1.0 -- 漢字 -> かな --\n"
    "Usage: yomitori [-options] (infile) (infile2)...\n"
    "Options:\n"
    "\t-g -G: ひらがな\n"
    "\t-k -K: カタカナ\n"
    "\t-z -Z: 全角\n"
    "\t-h -H: 半角\n"
    "\t-u -U: 英小文字を大文字へ\n"
    "\t-l -L: 英大文字を小文字へ\n"
    "\t-a -A: 1行まとめて変換\n";

// The member pointer lets one table both set an option and, later, collect its flags; "-a" carries
// none because whole-line mode is not a mapping.
struct OptionLetter {
    char letter;  // the small letter; the capital is the same option
    bool Options::*setting;
    std::uint32_t flags;
};

// "-h" asks for half width together with katakana.
constexpr std::array<OptionLetter, 7> kOptionLetters = {{
    {'a', &Options::wholeLineMode, 0},
    {'g', &Options::hiragana, common::kMapHiragana},
    {'k', &Options::katakana, common::kMapKatakana},
    {'z', &Options::fullWidth, common::kMapFullWidth},
    {'h', &Options::halfWidth, common::kMapHalfWidth | common::kMapKatakana},
    {'l', &Options::lowerCase, common::kMapLowerCase},
    {'u', &Options::upperCase, common::kMapUpperCase},
}};

const OptionLetter* findLetter(char c) {
    // Capitals fold to small letters, so "-K" and "-k" find the same entry.
    const char small = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const OptionLetter& option : kOptionLetters) {
        if (option.letter == small) return &option;
    }
    return nullptr;
}

}  // namespace

bool isOption(std::string_view argument) {
    // "/k" counts as an option, while "/" alone or "/tmp" counts as a file.
    return (!argument.empty() && argument[0] == '-') || (argument.size() == 2 && argument[0] == '/');
}

bool parseOptions(const std::vector<std::string_view>& arguments, Options& options, std::FILE* errors) {
    bool good = true;
    for (const std::string_view argument : arguments) {
        if (!isOption(argument)) {
            ++options.fileCount;
            continue;
        }
        // Only the second character is read: "-kz" sets katakana alone, and a bare "-" finds no
        // letter and counts as unknown.
        const OptionLetter* option = argument.size() >= 2 ? findLetter(argument[1]) : nullptr;
        if (option) {
            options.*(option->setting) = true;
        } else {
            printUsage(errors);
            good = false;
        }
    }
    // Rebuilt from the booleans, so a setting already true in the Options passed in also adds its
    // flags.
    options.mapFlags = 0;
    for (const OptionLetter& option : kOptionLetters) {
        if (options.*(option.setting)) options.mapFlags |= option.flags;
    }
    // Options that ask for opposite mappings would map no line at all: a bad command line, not an
    // empty success.
    if (!common::mapText(u"", options.mapFlags)) {
        printUsage(errors);
        good = false;
    }
    return good;
}

void printUsage(std::FILE* errors) { std::fwrite(kUsage.data(), 1, kUsage.size(), errors); }

}  // namespace yomitori
