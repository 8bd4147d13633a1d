/*
 * Esperanto spelling helpers built on one table of the six hatted letters, in both cases, with
 * their caret spellings. toCaret and lowerEsperanto scan UTF-8 text against that table, while
 * dictionary order is computed from caret text. Bytes that match no table entry pass through
 * unchanged.
 */
#include "mkdict/esperanto.h"

#include <array>
#include <vector>

namespace mkdict {

namespace {

struct Hat {
    std::string_view utf8;
    std::string_view caret;
};

// Entry h+6 is the capital of entry h; lowerEsperanto maps capitals down by that offset.
constexpr std::array<Hat, 12> hats{{{"ĉ", "c^"},
                                    {"ĝ", "g^"},
                                    {"ĥ", "h^"},
                                    {"ĵ", "j^"},
                                    {"ŝ", "s^"},
                                    {"ŭ", "u^"},
                                    {"Ĉ", "C^"},
                                    {"Ĝ", "G^"},
                                    {"Ĥ", "H^"},
                                    {"Ĵ", "J^"},
                                    {"Ŝ", "S^"},
                                    {"Ŭ", "U^"}}};

// One sort weight per character of a caret headword: a letter with "^" sorts right after its base letter.
std::vector<int> sortWeights(std::string_view caret) {
    std::vector<int> weights;
    for (std::size_t i = 0; i < caret.size(); ++i) {
        int c = static_cast<unsigned char>(caret[i]);
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        int weight = c * 2;
        if (i + 1 < caret.size() && caret[i + 1] == '^' && c >= 'a' && c <= 'z') {
            ++weight;
            ++i;
        }
        weights.push_back(weight);
    }
    return weights;
}

}  // namespace

EoClass classOfEnding(std::string_view word) {
    if (word.find(' ') != std::string_view::npos || word.size() < 2) return EoClass::Other;
    // Only the plural noun ending is undone: bonaj, and any word ending in an accusative n, give
    // Other.
    if (word.ends_with("oj")) word.remove_suffix(1);
    switch (word.back()) {
        case 'o':
            return EoClass::Noun;
        case 'a':
            return EoClass::Adjective;
        case 'i':
            return EoClass::Verb;
        case 'e':
            return EoClass::Adverb;
        default:
            return EoClass::Other;
    }
}

std::string toCaret(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& hat : hats) {
            if (utf8.substr(i, hat.utf8.size()) == hat.utf8) {
                out += hat.caret;
                i += hat.utf8.size();
                replaced = true;
                break;
            }
        }
        // Any other byte is copied alone, so other multibyte characters pass through byte by byte.
        if (!replaced) out += utf8[i++];
    }
    return out;
}

std::string lowerEsperanto(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (std::size_t h = 6; h < hats.size(); ++h) {
            if (utf8.substr(i, hats[h].utf8.size()) == hats[h].utf8) {
                out += hats[h - 6].utf8;
                i += hats[h].utf8.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        char c = utf8[i++];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        out += c;
    }
    return out;
}

// Weight lists compare element by element, with a prefix first. Equal lists, such as Abo and abo,
// fall back to bytes, which put Abo first.
bool esperantoLess(std::string_view a, std::string_view b) {
    const auto wa = sortWeights(a);
    const auto wb = sortWeights(b);
    if (wa != wb) return wa < wb;
    return a < b;
}

}  // namespace mkdict
