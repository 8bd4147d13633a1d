#include "mirta7/speech/speech_text.h"

#include <algorithm>

#include "mirta7/speech/voices.h"

namespace mirta7 {
namespace {

// Letters that take the caret in the dictionary's notation (c^ g^ h^ j^ s^ u^).
constexpr std::u16string_view kCaretLetters = u"cghjsu";

char16_t asciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c; }
bool isCapital(char16_t c) { return c >= u'A' && c <= u'Z'; }

std::u16string_view trimBlanks(std::u16string_view text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// A hyphen after a blank becomes `replacement` (which itself ends in a blank, so a run of hyphens
// after a blank is replaced hyphen by hyphen).
std::u16string replaceBlankHyphens(std::u16string_view text, std::u16string_view replacement) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'-' && !out.empty() && out.back() == u' ') {
            out += replacement;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::u16string caretToX(std::u16string_view text) {
    std::u16string copy(text.size(), u'\0');
    std::transform(text.begin(), text.end(), copy.begin(), asciiLower);
    std::u16string out(text);
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (copy[i] != u'^') continue;
        if (i > 0 && kCaretLetters.find(copy[i - 1]) != std::u16string_view::npos) out[i] = u'x';
        copy[i] = u'x';
    }
    for (std::size_t i = 1; i < copy.size(); ++i) {
        if (copy[i] == u'~' && copy[i - 1] == u'u') copy[i] = out[i] = u'x';
    }
    if (out.find(u"---") != std::u16string::npos) return out;
    if (!out.empty() && out.front() == u'-') out.insert(out.begin(), u' ');
    return replaceBlankHyphens(out, u"minuso ");
}

std::optional<std::u16string> cleanForSpeech(std::u16string_view text, std::u16string_view voiceName) {
    const std::u16string_view trimmed = trimBlanks(text);
    if (trimmed.empty() || trimmed == u"\r\n") return std::nullopt;
    std::u16string spaced;
    spaced.reserve(trimmed.size() + 8);
    for (char16_t c : trimmed) {
        spaced += c == u'"' ? u' ' : c;
        if (c == u',' || c == u';') spaced += u' ';
    }
    if (trimBlanks(spaced).empty()) return std::nullopt;
    if (spaced.size() == 1 && spaced[0] < u' ') return std::nullopt;
    std::u16string out = voiceName.starts_with(kEnglishVoice.name) ? spaced : caretToX(spaced);
    if (!out.empty() && out.front() == u'-') out.erase(0, 1);
    return replaceBlankHyphens(out, u" ");
}

std::u16string spaceOutMixed(std::u16string_view text) {
    // Short capital runs (acronyms) are spelt: a run of two or three followed by another character.
    std::u16string spelt;
    spelt.reserve(text.size() * 2);
    std::size_t run = 0;
    for (char16_t c : text) {
        if (isCapital(c)) {
            ++run;
        } else {
            if (run == 2 || run == 3) {
                const std::u16string letters = spelt.substr(spelt.size() - run);
                spelt.resize(spelt.size() - run);
                for (std::size_t i = 0; i < run; ++i) {
                    if (i > 0) spelt += u' ';
                    spelt += letters[i];
                }
            }
            run = 0;
        }
        spelt += c;
    }

    // Blank runs become at most two blanks, a pair of blanks a comma pause, and so does a tab.
    std::u16string paused;
    paused.reserve(spelt.size() + 8);
    std::size_t blanks = 0;
    auto flushBlanks = [&] {
        if (blanks == 1) paused += u' ';
        if (blanks >= 2) paused += u" , ";
        blanks = 0;
    };
    for (char16_t c : spelt) {
        if (c == u' ') {
            ++blanks;
            continue;
        }
        flushBlanks();
        if (c == u'\t') {
            paused += u", ";
        } else {
            paused += c;
        }
    }
    flushBlanks();

    // ", ," collapses to ", " again and again; a new one can only start where the last one was.
    std::size_t pos = 0;
    while ((pos = paused.find(u", ,", pos)) != std::u16string::npos) paused.erase(pos + 2, 1);
    return paused;
}

std::vector<MixedPiece> mixedPieces(std::u16string_view text) {
    std::vector<MixedPiece> pieces;
    for (;;) {
        const auto open = text.find(u'(');
        if (open == std::u16string_view::npos) {
            pieces.push_back({std::u16string(text), false});
            return pieces;
        }
        if (open > 0) pieces.push_back({std::u16string(text.substr(0, open)), false});
        text.remove_prefix(open + 1);
        const auto close = text.find(u')');
        if (close == std::u16string_view::npos) {
            pieces.push_back({std::u16string(text), true, false});
            return pieces;
        }
        pieces.push_back({std::u16string(text.substr(0, close)), true, true});
        text.remove_prefix(close + 1);
    }
}

std::u16string spellText(std::u16string_view word) {
    std::u16string out = word.empty() ? u"" : u" ";
    for (char16_t c : word) {
        out += u",   ";
        if (c == u'^' || c == u'~') {
            out += u"hat ";
        } else if (c == u' ') {
            out += u"space ";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace mirta7
