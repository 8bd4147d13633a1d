// Dictionary text rules for the text inspector.

#include "command.h"
#include "mirta7/dictionary/gloss_key.h"

namespace {

// Both functions take no options; each handler passes the line straight to the dictionary rule and
// returns its result.
const mirta7text::Registrar registrar{{
    {"toNarrowKatakana",
     {},
     [](const mirta7text::Options&) {
         return [](const std::u16string& in) -> mirta7text::Value { return mirta7::toNarrowKatakana(in); };
     }},
    {"getkana",
     {},
     [](const mirta7text::Options&) {
         return [](const std::u16string& in) -> mirta7text::Value { return mirta7::getkana(in); };
     }},
}};

}  // namespace
