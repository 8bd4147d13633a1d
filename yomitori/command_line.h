#pragma once
// The converter's command line: options, usage text and messages.

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace yomitori {

/// Settings fixed by the command line before any input is read.
struct Options {
    bool wholeLineMode = false;  ///< "-a": each line goes to the reading service whole
    bool hiragana = false;
    bool katakana = false;
    bool fullWidth = false;
    bool halfWidth = false;
    bool lowerCase = false;
    bool upperCase = false;
    std::uint32_t mapFlags = 0;  ///< flags for the final mapping of each line
    int fileCount = 0;           ///< arguments that are not options

    bool anyMapping() const {
        return hiragana || katakana || fullWidth || halfWidth || lowerCase || upperCase;
    }
};

/// True when the argument is an option: it begins with "-", or it is "/" and one more character. A longer
/// argument that begins with "/" is an absolute file name on this platform.
bool isOption(std::string_view argument);

/// Reads every argument; writes the usage text to `errors` once for each unknown option, and once more
/// when the mapping options contradict each other (hiragana and katakana, both widths, both cases).
/// False when the command line is bad.
bool parseOptions(const std::vector<std::string_view>& arguments, Options& options, std::FILE* errors);

/// Writes the usage text.
void printUsage(std::FILE* errors);

// Messages on standard error (UTF-8), each with its line feed.
inline constexpr std::string_view kStandardInputMessage = "** 標準入力になります。 **\n";
inline constexpr std::string_view kNoReadingServiceMessage =
    "変換にはMeCab (日本語辞書) が必要となります。\n";
inline constexpr const char* kFileNotFoundFormat = "ファイル(%s)が見つかりません。\n";
inline constexpr const char* kFileReadFailedFormat = "ファイル(%s)を最後まで読めませんでした。\n";
inline constexpr std::string_view kStandardInputReadFailedMessage = "標準入力を最後まで読めませんでした。\n";
inline constexpr std::string_view kOutputFailedMessage = "標準出力に書き込めませんでした。\n";

}  // namespace yomitori
