#include "mirta7/app/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "mirta7/app/safe_file.h"

namespace mirta7 {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// A settings file is a few lines; anything far larger is not one, and is neither read nor replaced.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

/// The section name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimmed(line.substr(1, close - 1));
}

/// The key name of a "key=value" line, or nothing for any other line.
std::optional<std::string_view> keyName(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || sectionName(line)) return std::nullopt;
    return trimmed(line.substr(0, equals));
}

/// The file's lines (without their LF), and whether it began with a UTF-8 byte order mark.
struct IniLines {
    std::vector<std::string> lines;
    bool bom = false;
    bool exists = false;
    std::string error;  ///< the file is there but could not be read
};

IniLines readLines(const std::filesystem::path& file) {
    IniLines result;
    FileContent content = readWholeFile(file, kMaxFileBytes);
    result.exists = content.exists;
    result.error = std::move(content.error);
    std::string_view bytes = content.bytes;
    // Editors put a byte order mark before the first line; it is no part of the "[section]" line.
    result.bom = bytes.starts_with(kUtf8Bom);
    if (result.bom) bytes.remove_prefix(kUtf8Bom.size());
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        result.lines.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return result;
}

/// The file a settings path stands for: a symbolic link is followed to its target (which may not
/// exist yet), so the link stays and its target gets the new content.
std::filesystem::path linkTarget(std::filesystem::path file, std::string& error) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code code;
        const auto status = std::filesystem::symlink_status(file, code);
        if (code || !std::filesystem::is_symlink(status)) return file;
        const auto target = std::filesystem::read_symlink(file, code);
        if (code) {
            error = code.message();
            return file;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    error = std::strerror(ELOOP);
    return file;
}

/// The user made the file read-only: no write permission at all, or none for us.
bool readOnly(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(file.c_str(), W_OK) != 0;
}

struct KeyPlace {
    std::optional<std::size_t> sectionLine;  ///< the "[section]" line
    std::size_t sectionEnd = 0;              ///< one past the section's last non-blank line
    std::optional<std::size_t> keyLine;
};

KeyPlace findKey(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
    KeyPlace place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (inSection) break;  // only the first section of that name counts, as with the profile API
            inSection = sameName(*name, section);
            if (inSection) {
                place.sectionLine = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        if (!trimmed(lines[i]).empty()) place.sectionEnd = i + 1;
        const auto name = keyName(lines[i]);
        if (name && sameName(*name, key) && !place.keyLine) place.keyLine = i;
    }
    return place;
}

}  // namespace

std::string readSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    const auto read = readLines(file);
    const auto place = findKey(read.lines, section, key);
    if (!place.keyLine) return std::string(fallback);
    const std::string_view line = read.lines[*place.keyLine];
    auto value = trimmed(line.substr(line.find('=') + 1));
    return std::string(trimmed(value.substr(0, kSettingValueLimit)));
}

std::string writeSetting(const std::filesystem::path& given, std::string_view section, std::string_view key,
                         std::string_view value) {
    std::string error;
    const std::filesystem::path file = linkTarget(given, error);
    if (!error.empty()) return error;
    auto read = readLines(file);
    // What could not be read must not be replaced by the one line we know.
    if (!read.error.empty()) return read.error;
    if (read.exists && readOnly(file)) return std::strerror(EACCES);

    auto& lines = read.lines;
    const auto place = findKey(lines, section, key);
    std::string entry = std::string(key) + "=" + std::string(value);
    if (place.keyLine) {
        lines[*place.keyLine] = std::move(entry);
    } else if (place.sectionLine) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), std::move(entry));
    } else {
        lines.push_back(std::string("[").append(section).append("]"));
        lines.push_back(std::move(entry));
    }

    std::string bytes = read.bom ? std::string(kUtf8Bom) : std::string();
    for (const auto& line : lines) bytes.append(line).append("\n");
    if (auto problem = makeParentFolder(file); !problem.empty()) return problem;
    return replaceFile(file, bytes);
}

}  // namespace mirta7
