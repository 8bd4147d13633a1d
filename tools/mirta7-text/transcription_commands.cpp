// Text inspector functions of the character classes, number reading and kana spelling.

#include "command.h"
#include "common/lcmap.h"
#include "mirta7/transcription/char_class.h"
#include "mirta7/transcription/kana_to_esperanto.h"
#include "mirta7/transcription/numbers.h"

namespace {

using mirta7text::LineHandler;
using mirta7text::Options;
using mirta7text::Value;

// A command whose result is a function of the input line alone.
template <typename Rule>
mirta7text::Command pure(std::string name, Rule rule) {
    return {std::move(name), {}, [rule](const Options&) -> LineHandler {
                return [rule](const std::u16string& in) -> Value { return rule(in); };
            }};
}

long long integer(int value) { return value; }

const mirta7text::Registrar registrar{{
    pure("textKind", [](const std::u16string& in) { return integer(mirta7::textKind(in)); }),
    pure("firstKind", [](const std::u16string& in) { return integer(mirta7::firstKind(in)); }),
    pure("lastKind", [](const std::u16string& in) { return integer(mirta7::lastKind(in)); }),
    pure("charClassFirst",
         [](const std::u16string& in) { return integer(mirta7::charClass(in, mirta7::kFirstChar)); }),
    pure("charClassLast",
         [](const std::u16string& in) { return integer(mirta7::charClass(in, mirta7::kLastChar)); }),
    pure("fullWidth", [](const std::u16string& in) { return common::fullWidth(in); }),
    pure("narrow", [](const std::u16string& in) { return common::narrow(in); }),
    pure("readNumber", [](const std::u16string& in) { return mirta7::readNumber(in); }),
    pure("kanjiNumber", [](const std::u16string& in) { return mirta7::kanjiNumber(in); }),
    // One character per input line; an empty line gives an empty text, a longer one is read by its first.
    pure("kanjiDigit",
         [](const std::u16string& in) { return in.empty() ? std::u16string() : mirta7::kanjiDigit(in[0]); }),
    pure("rewriteNumbers", [](const std::u16string& in) { return mirta7::rewriteNumbers(in); }),
    pure("kanaToEsperanto", [](const std::u16string& in) { return mirta7::kanaToEsperanto(in); }),
}};

}  // namespace
