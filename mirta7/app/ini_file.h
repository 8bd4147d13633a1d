#pragma once
// A small initialisation-file reader and writer: "[section]" lines and "key=value" lines under them.

#include <filesystem>
#include <string>
#include <string_view>

namespace mirta7 {

/// The most characters a read value keeps (a 90-character buffer with its terminating NUL).
inline constexpr std::size_t kSettingValueLimit = 89;

/// The value of `key` in `section` of the file, or `fallback` when the file, the section or the key is
/// absent, or the file cannot be read. A UTF-8 byte order mark before the first line is skipped. Section and
/// key names match without regard to ASCII case; the value loses its surrounding blanks and is cut to
/// kSettingValueLimit characters. A key present with an empty value gives "".
std::string readSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view fallback);

/// Writes key=value into `section`, creating the folder, the file or the section when needed. Every
/// other line of the file (a byte order mark included) stays as it was. The file is replaced as a whole
/// (written beside it, then renamed), so a failed write leaves the old file intact; a symbolic link is
/// followed, and its target gets the new content. Nothing is written over a file that is there but
/// cannot be read, nor over a read-only one. Returns an empty text, else the reason (the system's text).
std::string writeSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                         std::string_view value);

}  // namespace mirta7
