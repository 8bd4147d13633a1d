#include "mirta7/app/ini_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace mirta7 {
namespace {

constexpr std::string_view kBlanks = " \t\r";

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

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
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
    const auto lines = readLines(file);
    const auto place = findKey(lines, section, key);
    if (!place.keyLine) return std::string(fallback);
    const std::string_view line = lines[*place.keyLine];
    auto value = trimmed(line.substr(line.find('=') + 1));
    return std::string(trimmed(value.substr(0, kSettingValueLimit)));
}

bool writeSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    auto lines = readLines(file);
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

    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    auto temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& line : lines) out << line << '\n';
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (!error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace mirta7
