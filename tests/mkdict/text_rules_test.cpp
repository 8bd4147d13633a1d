// The builder's text rules: Esperanto endings and order, dictd numbers, EDICT lines, English keys,
// forms for another ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mkdict/apertium.h"
#include "mkdict/builder.h"
#include "mkdict/derive.h"
#include "mkdict/dictd.h"
#include "mkdict/edict.h"
#include "mkdict/esperanto.h"
#include "mkdict/freedict.h"
#include "mkdict/text.h"

namespace mkdict {
namespace {

// The class comes from the final ending: -o and -oj give Noun, -a Adjective, -i Verb and -e
// Adverb. A phrase with a space, a bare ending, or a word like kaj gives Other, while ĉe ends in e
// and counts as Adverb.
TEST(Esperanto, ClassOfEnding) {
    const struct {
        const char* word;
        EoClass expected;
    } cases[] = {{"arbo", EoClass::Noun},       {"arboj", EoClass::Noun},    {"bela", EoClass::Adjective},
                 {"iri", EoClass::Verb},        {"rapide", EoClass::Adverb}, {"kaj", EoClass::Other},
                 {"bona tago", EoClass::Other}, {"o", EoClass::Other},       {"ĉe", EoClass::Adverb}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(classOfEnding(c.word), c.expected);
    }
}

TEST(Wikdict, SenseNumbersAtEitherEndOfALineAreNoGloss) {
    const std::vector<DictdArticle> articles{
        {"agar", "agar /ˈeɪ.ɡɑː/ <n>\n寒天 2.\nculture medium\n 3.\nmaterial\n"},
        {"rock", "rock /ɹɒk/ <n>\n1. 岩, 石 12.\nlarge stone\n2. ロック\n"},
        {"year", "year <n>\n2000年\n"}};
    // A number with a dot at either end of a line, such as "2." or " 3.", is a sense number and no
    // gloss. A number joined to text, such as 2000年, stays, and lines of English give no Japanese.
    const auto entries = parseWikdict(articles);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].japanese, (std::vector<std::string>{"寒天"}));
    EXPECT_EQ(entries[1].japanese, (std::vector<std::string>{"岩", "石", "ロック"}));
    EXPECT_EQ(entries[2].japanese, (std::vector<std::string>{"2000年"}));
}

TEST(Esperanto, CaretNotationAndLowerCase) {
    // Each hatted letter becomes its base letter plus a caret, in either case, and text without
    // hats comes back unchanged.
    EXPECT_EQ(toCaret("ĉeĝaĥoĵuŝaŭ ĈĜĤĴŜŬ"), "c^eg^ah^oj^us^au^ C^G^H^J^S^U^");
    EXPECT_EQ(toCaret("Zamenhof"), "Zamenhof");
    EXPECT_EQ(lowerEsperanto("ĈEVALO Ŭ"), "ĉevalo ŭ");
}

TEST(Esperanto, DictionaryOrderPutsTheHattedLetterAfterAllOfItsBase) {
    std::vector<std::string> words{"c^evalo", "d",   "cxx", "cu",    "Ceramiko", "c^a",
                                   "bela",    "u^a", "uz",  "s^ipo", "sz"};
    // Case is ignored (Ceramiko sits among the c words), and c^ follows every plain c word
    // including cxx. An ASCII comparison would put both '^' and 'C' elsewhere.
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return esperantoLess(a, b); });
    const std::vector<std::string> expected{"bela", "Ceramiko", "cu",    "cxx", "c^a", "c^evalo",
                                            "d",    "sz",       "s^ipo", "uz",  "u^a"};
    EXPECT_EQ(words, expected);
}

TEST(Dictd, Base64Numbers) {
    EXPECT_EQ(decodeDictdNumber("A"), 0);
    EXPECT_EQ(decodeDictdNumber("B"), 1);
    EXPECT_EQ(decodeDictdNumber("BA"), 64);
    // Digits are the base64 alphabet, most significant first: f is 31, 0 is 52, W is 22 and u is
    // 46.
    EXPECT_EQ(decodeDictdNumber("f0Wu"), 31 * 64 * 64 * 64 + 52 * 64 * 64 + 22 * 64 + 46);
    // -1 means no number: an empty string, or a character outside the alphabet such as '-'.
    EXPECT_EQ(decodeDictdNumber(""), -1);
    EXPECT_EQ(decodeDictdNumber("a-b"), -1);
}

TEST(Edict, LinesTakenApart) {
    EdictEntry e;
    // Senses split at the numbers (1) and (2). The unnumbered gloss discount joins the sense
    // before it, and the (P) field sets common rather than becoming a gloss.
    ASSERT_TRUE(parseEdictLine("勉強 [べんきょう] /(n,vs) (1) study/(n,vs) (2) diligence/discount/(P)/", e));
    EXPECT_EQ(e.written(), "勉強");
    ASSERT_EQ(e.senses.size(), 2u);
    EXPECT_EQ(e.senses[0].tags, (std::vector<std::string>{"n", "vs"}));
    EXPECT_EQ(e.senses[1].glosses, (std::vector<std::string>{"diligence", "discount"}));
    EXPECT_TRUE(e.common);

    // Tags carry over to a numbered sense without its own; "uk" makes the reading the written form.
    ASSERT_TRUE(parseEdictLine("林檎;苹果(iK) [りんご] /(n) (1) (uk) apple/(2) apple tree/", e));
    // The (iK) tag is stripped from the second kanji form.
    EXPECT_EQ(e.kanji, (std::vector<std::string>{"林檎", "苹果"}));
    EXPECT_EQ(e.written(), "りんご");
    EXPECT_EQ(e.senses[1].tags, (std::vector<std::string>{"n"}));
    EXPECT_FALSE(e.common);

    // With no bracketed reading the headword is the written form, and a parenthesis inside the
    // gloss stays part of it.
    ASSERT_TRUE(parseEdictLine("インデックス /(n) (comp) index (e.g. of a book)/", e));
    EXPECT_EQ(e.written(), "インデックス");
    EXPECT_EQ(e.senses[0].glosses.front(), "index (e.g. of a book)");

    EXPECT_FALSE(parseEdictLine("　？？？ /EDICT header/", e));
    EXPECT_FALSE(parseEdictLine("no entry here", e));
}

TEST(English, KeysCompareGlossesAsWords) {
    const struct {
        const char* gloss;
        const char* key;
        bool qualified;
    } cases[] = {{"to go", "go", false},
                 {"Go (board game)", "go", true},
                 {"a  bearded   man", "bearded man", false},
                 {"the end.", "end", false},
                 {"to", "to", false},
                 {"(uk) apple", "apple", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gloss);
        // The key drops a leading "to", "a" or "the", squeezes spaces and drops a final period. A
        // bracketed note is removed and sets qualified. A lone "to" stays, since dropping it would
        // leave nothing.
        const auto key = englishKey(c.gloss);
        EXPECT_EQ(key.text, c.key);
        EXPECT_EQ(key.qualified, c.qualified);
    }
    // Separators inside parentheses do not split, so the comma in "(on foot, slowly)" stays in its
    // gloss.
    EXPECT_EQ(splitOutsideBrackets("go, walk (on foot, slowly); run", ",;"),
              (std::vector<std::string>{"go", "walk (on foot, slowly)", "run"}));
}

TEST(Apertium, BilingualAnswers) {
    // The line has the form ^source/answer/…$. Answers lose their tags, a source with a # part is
    // not taken as an answer, and an answer starting with @ yields nothing.
    EXPECT_EQ(parseBilingualLine("^arbo<n>/tree<n>$"), (std::vector<std::string>{"tree"}));
    EXPECT_EQ(parseBilingualLine("^kuri<vblex>/run<vblex>/race<vblex>$"),
              (std::vector<std::string>{"run", "race"}));
    EXPECT_EQ(parseBilingualLine("^take<vblex># off/ekiri<vblex>$"), (std::vector<std::string>{"ekiri"}));
    EXPECT_TRUE(parseBilingualLine("^xyz<n>/@xyz<n>$").empty());
    // A word containing the line's own delimiters '/' or '^' is refused as a lemma.
    EXPECT_FALSE(isApertiumLemma("a/b"));
    EXPECT_FALSE(isApertiumLemma("^x"));
    EXPECT_TRUE(isApertiumLemma("ŝipo"));
}

TEST(Derive, FormsForAnotherEnding) {
    const struct {
        const char* gloss;
        char source;
        char target;
        const char* expected;
    } cases[] = {{"静かな", 'a', 'e', "静かに"},
                 {"速い", 'a', 'e', "速く"},
                 {"家", 'o', 'e', "家で"},
                 {"勉強する", 'i', 'o', "勉強"},
                 {"走る", 'i', 'o', "走ること"},
                 {"買う", 'i', 'o', "買うこと"},
                 {"木", 'o', 'a', "木の"},
                 {"木製の", 'o', 'a', ""},
                 {"静かな", 'a', 'o', "静かさ"},
                 {"～の前に", 'a', 'e', ""},
                 {"木", 'o', 'i', ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gloss);
        // Going from -a to -e gives an adverb form, -i to -o gives a noun or the verb plus こと, and
        // -o to -a adds の. An empty result means no form exists, as for a gloss already in の or a
        // noun asked for as a verb.
        EXPECT_EQ(glossForEnding(c.gloss, c.source, c.target), c.expected);
    }
    // firstGloss skips the unconfirmed mark and returns the first comma-separated gloss.
    EXPECT_EQ(firstGloss(std::string(unconfirmedMark) + " 家, 住宅"), "家");
}

TEST(Derive, FormsForACommonAffix) {
    const struct {
        const char* affix;
        char base;
        const char* gloss;
        const char* expected;
    } cases[] = {{"in", 'o', "アフリカ人", "女性のアフリカ人"},
                 {"ej", 'i', "眠る", "眠る所"},
                 {"ad", 'i', "勉強する", "勉強"},
                 {"ec", 'a', "静かな", "静かさ"},
                 {"ig", 'a', "速い", "速くする"},
                 {"ne", 'a', "静かな", "静かでない"},
                 {"sen", 'o', "魂", "魂のない"},
                 {"ej", 'i', "家", ""},
                 {"in", 'o', "食べる", ""},
                 {"ig", 'a', "木製の", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.affix) + " " + c.gloss);
        // The gloss is built from the base's gloss and its ending class. A base of the wrong kind,
        // such as 家 with -ej on an -i base, gives an empty string.
        EXPECT_EQ(glossForAffix(c.affix, c.base, c.gloss), c.expected);
    }
}

TEST(Derive, EntriesFromSiblingsAffixesAndCompounds) {
    const std::string mark(unconfirmedMark);
    std::vector<BuiltEntry> built{{"trankvila", "静かな", true},
                                  {"afrikano", "アフリカ人", true},
                                  {"abono", "購読", true},
                                  {"prezo", "価格, 値段", true},
                                  {"kuri", "走る", true}};
    const std::vector<std::string> words{"trankvile", "afrikanino", "abonprezo",
                                         "kurado",    "prezo",      "xyzprezo"};
    // trankvile comes from trankvila as a sibling, and afrikanino and kurado come from affixes.
    // abonprezo joins abono and prezo. prezo is already built and xyzprezo has no known first
    // part, so neither is added.
    EXPECT_EQ(deriveFromSiblings(words, built), 1u);
    EXPECT_EQ(deriveFromAffixes(words, built), 2u);
    EXPECT_EQ(deriveCompounds(words, built), 1u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"trankvile", mark + " 静かに"},
        {"afrikanino", mark + " 女性のアフリカ人"},
        {"kurado", mark + " 走ること"},
        {"abonprezo", mark + " 購読の価格"}};
    // The derived entries are appended after the five given ones, in the order of the three calls,
    // each with the mark and unconfirmed.
    ASSERT_EQ(built.size(), 5 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(built[5 + i].word, expected[i].first);
        EXPECT_EQ(built[5 + i].gloss, expected[i].second);
        EXPECT_FALSE(built[5 + i].confirmed);
    }
}

}  // namespace
}  // namespace mkdict
