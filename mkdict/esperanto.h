#pragma once
// Esperanto spelling rules the builder needs: word class by ending, caret notation, dictionary order.

#include <string>
#include <string_view>

namespace mkdict {

/// Word class as the Esperanto ending tells it.
enum class EoClass { Noun, Adjective, Verb, Adverb, Other };

/// -o (and -oj) noun, -a adjective, -i verb, -e adverb; anything else (pronouns, prepositions, phrases)
/// Other.
EoClass classOfEnding(std::string_view word);

/// UTF-8 Esperanto in caret notation: ĉ → "c^", Ŭ → "U^"; every other character unchanged.
std::string toCaret(std::string_view utf8);

/// Lower case for ASCII letters and the six Esperanto letters with diacritics (UTF-8 in, UTF-8 out).
std::string lowerEsperanto(std::string_view utf8);

/// Dictionary order of two headwords in caret notation: the Esperanto alphabet (c, ĉ, d … s, ŝ, t, u, ŭ),
/// case folded first, then by bytes so that the order is total.
bool esperantoLess(std::string_view a, std::string_view b);

}  // namespace mkdict
