/*
 * Converts between the inspector's text lines and UTF-16. parseJsonString reads one quoted literal
 * that must fill the whole line, turning UTF-8 runs and escapes into UTF-16 units. toJson writes a
 * Value back as one line, with appendEscaped quoting each string. On output a valid surrogate pair
 * becomes one UTF-8 sequence, while lone surrogates and control characters become escapes.
 */
#include "json.h"

#include <cstdio>

#include "common/utf.h"

namespace mirta7text {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendEscaped(std::string& out, std::u16string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Example: U+1F600 is held as D83D DE00; both units are converted together and i skips the
        // low half. A lone D800 falls through to the escape branch.
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += common::toUtf8(text.substr(i, 2));
            ++i;
        } else if (high || low || c < 0x20 || c == 0x7F) {
            switch (c) {
                case u'\n':
                    out += "\\n";
                    break;
                case u'\r':
                    out += "\\r";
                    break;
                case u'\t':
                    out += "\\t";
                    break;
                default: {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
                    out += buf;
                }
            }
        } else if (c == u'"') {
            out += "\\\"";
        } else if (c == u'\\') {
            out += "\\\\";
        } else {
            out += common::toUtf8(text.substr(i, 1));
        }
    }
    out += '"';
}

}  // namespace

std::optional<std::u16string> parseJsonString(std::string_view line) {
    // Needs at least an opening and a closing quote; a lone '"' is rejected.
    if (line.size() < 2 || line.front() != '"') return std::nullopt;
    std::u16string out;
    std::size_t i = 1;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            // The closing quote must be the last character, so text after the literal yields
            // nothing.
            return i + 1 == line.size() ? std::optional(out) : std::nullopt;
        }
        // Raw control bytes are rejected; inside a literal they have to be escaped.
        if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        if (c != '\\') {
            // Takes the longest run up to the next quote or backslash, so multibyte UTF-8
            // sequences are converted whole.
            std::size_t j = i;
            while (j < line.size() && line[j] != '"' && line[j] != '\\') ++j;
            out += common::fromUtf8(line.substr(i, j - i));
            i = j;
            continue;
        }
        if (++i >= line.size()) return std::nullopt;
        switch (line[i]) {
            case '"':
                out += u'"';
                break;
            case '\\':
                out += u'\\';
                break;
            case '/':
                out += u'/';
                break;
            case 'b':
                out += u'\b';
                break;
            case 'f':
                out += u'\f';
                break;
            case 'n':
                out += u'\n';
                break;
            case 'r':
                out += u'\r';
                break;
            case 't':
                out += u'\t';
                break;
            case 'u': {
                // Four hex digits must follow the 'u' and still leave room for the closing quote.
                if (i + 4 >= line.size()) return std::nullopt;
                unsigned value = 0;
                for (int k = 1; k <= 4; ++k) {
                    const int h = hexValue(line[i + k]);
                    if (h < 0) return std::nullopt;
                    value = value * 16 + static_cast<unsigned>(h);
                }
                // Four hex digits always fit one UTF-16 unit; surrogate halves are kept as they
                // stand, unpaired or not.
                out += static_cast<char16_t>(value);
                i += 4;
                break;
            }
            default:
                return std::nullopt;
        }
        // Steps past the last character of the escape.
        ++i;
    }
    // The input ended before a closing quote.
    return std::nullopt;
}

// An integer is written in decimal, and an array as comma-separated string literals with no
// spaces.
std::string toJson(const Value& value) {
    std::string out;
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        appendEscaped(out, *text);
    } else if (const auto* number = std::get_if<long long>(&value)) {
        out = std::to_string(*number);
    } else {
        out += '[';
        bool first = true;
        for (const auto& piece : std::get<std::vector<std::u16string>>(value)) {
            if (!first) out += ',';
            first = false;
            appendEscaped(out, piece);
        }
        out += ']';
    }
    return out;
}

}  // namespace mirta7text
