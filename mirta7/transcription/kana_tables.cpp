/*
 * Maps characters that come back from the converter to Latin-letter spellings: katakana (alone or
 * as a two-kana syllable), full-width digits, circled numbers, Greek letters, symbols, and Latin
 * letters with diacritics. Every table is built at compile time. The single-character tables are
 * merged, sorted and indexed by 256-character pages. The fixed syllable pairs are extended with
 * generated glides and sorted for a binary search. spell tries the current character together with
 * the next one as a pair first, then the current one alone, and reports how many characters it
 * used. withoutDiacritics and voiced each read their own table and do not go through spell.
 */
#include "mirta7/transcription/kana_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mirta7::kana {
namespace {

// One two-kana syllable: a full-size kana, the small kana after it, and the spelling for both
// together.
struct Pair {
    char16_t first;
    char16_t second;
    std::u16string_view written;
};

// clang-format off: one row of the syllable table a line
constexpr Pair kTwoKana[] = {
    {u'キ', u'ャ', u"kja"}, {u'キ', u'ュ', u"kju"}, {u'キ', u'ョ', u"kjo"}, {u'ギ', u'ャ', u"gja"},
    {u'ギ', u'ュ', u"gju"}, {u'ギ', u'ョ', u"gjo"}, {u'シ', u'ャ', u"sxa"}, {u'シ', u'ュ', u"sxu"},
    {u'シ', u'ョ', u"sxo"}, {u'ジ', u'ャ', u"jxa"}, {u'ジ', u'ュ', u"jxu"}, {u'ジ', u'ョ', u"jxo"},
    {u'チ', u'ェ', u"cxe"}, {u'チ', u'ャ', u"cxa"}, {u'チ', u'ュ', u"cxu"}, {u'チ', u'ョ', u"cxo"},
    {u'ヂ', u'ャ', u"zja"}, {u'ヂ', u'ュ', u"zju"}, {u'ヂ', u'ョ', u"zjo"}, {u'ニ', u'ャ', u"nja"},
    {u'ニ', u'ュ', u"nju"}, {u'ニ', u'ョ', u"njo"}, {u'ヒ', u'ャ', u"hja"}, {u'ヒ', u'ュ', u"hju"},
    {u'ヒ', u'ョ', u"hjo"}, {u'ビ', u'ャ', u"bja"}, {u'ビ', u'ュ', u"bju"}, {u'ビ', u'ョ', u"bjo"},
    {u'ピ', u'ェ', u"pje"}, {u'ピ', u'ャ', u"pja"}, {u'ピ', u'ュ', u"pju"}, {u'ピ', u'ョ', u"pjo"},
    {u'ミ', u'ャ', u"mja"}, {u'ミ', u'ュ', u"mju"}, {u'ミ', u'ョ', u"mjo"}, {u'リ', u'ャ', u"rja"},
    {u'リ', u'ュ', u"rju"}, {u'リ', u'ョ', u"rjo"}, {u'ツ', u'ァ', u"ca"},  {u'ツ', u'ィ', u"ci"},
    {u'ツ', u'ェ', u"ce"},  {u'ツ', u'ォ', u"co"},  {u'フ', u'ァ', u"fa"},  {u'フ', u'ィ', u"fi"},
    {u'フ', u'ェ', u"fe"},  {u'フ', u'ォ', u"fo"},  {u'ヴ', u'ァ', u"va"},  {u'ヴ', u'ィ', u"vi"},
    {u'ヴ', u'ェ', u"ve"},  {u'ヴ', u'ォ', u"vo"},  {u'ウ', u'ィ', u"ui"},  {u'ウ', u'ェ', u"ue"},
    {u'ウ', u'ォ', u"uo"},  {u'ク', u'ァ', u"kua"}, {u'ク', u'ォ', u"kuo"}, {u'テ', u'ィ', u"ti"},
    {u'デ', u'ィ', u"di"},  {u'ト', u'ゥ', u"tu"},  {u'ド', u'ゥ', u"du"},
};
// clang-format on
static_assert(std::size(kTwoKana) == 59);

// One character and its spelling. The spelling may be empty-free punctuation, a name ending in a
// comma, or a space.
struct Single {
    char16_t c;
    std::u16string_view written;
};

// clang-format off: one row of the kana table a line
constexpr Single kKatakana[] = {
    {u'ア', u"a"},
    {u'イ', u"i"},
    {u'ウ', u"u"},
    {u'エ', u"e"},
    {u'オ', u"o"},
    {u'ァ', u"a"},
    {u'ィ', u"i"},
    {u'ゥ', u"u"},
    {u'ェ', u"e"},
    {u'ォ', u"o"},
    {u'カ', u"ka"},
    {u'キ', u"ki"},
    {u'ク', u"ku"},
    {u'ケ', u"ke"},
    {u'コ', u"ko"},
    {u'サ', u"sa"},
    {u'シ', u"si"},
    {u'ス', u"su"},
    {u'セ', u"se"},
    {u'ソ', u"so"},
    {u'タ', u"ta"},
    {u'チ', u"cxi"},
    {u'ツ', u"cu"},
    {u'テ', u"te"},
    {u'ト', u"to"},
    {u'ナ', u"na"},
    {u'ニ', u"ni"},
    {u'ヌ', u"nu"},
    {u'ネ', u"ne"},
    {u'ノ', u"no"},
    {u'ハ', u"ha"},
    {u'ヒ', u"hi"},
    {u'フ', u"hu"},
    {u'ヘ', u"he"},
    {u'ホ', u"ho"},
    {u'マ', u"ma"},
    {u'ミ', u"mi"},
    {u'ム', u"mu"},
    {u'メ', u"me"},
    {u'モ', u"mo"},
    {u'ヤ', u"ja"},
    {u'ユ', u"ju"},
    {u'ヨ', u"jo"},
    {u'ラ', u"ra"},
    {u'リ', u"ri"},
    {u'ル', u"ru"},
    {u'レ', u"re"},
    {u'ロ', u"ro"},
    {u'ワ', u"uxa"},
    {u'ヲ', u" o "},
    {u'ガ', u"ga"},
    {u'ギ', u"gi"},
    {u'グ', u"gu"},
    {u'ゲ', u"ge"},
    {u'ゴ', u"go"},
    {u'ザ', u"za"},
    {u'ジ', u"jxi"},
    {u'ズ', u"zu"},
    {u'ゼ', u"ze"},
    {u'ゾ', u"zo"},
    {u'ダ', u"da"},
    {u'ヂ', u"gxi"},
    {u'ヅ', u"zu"},
    {u'デ', u"de"},
    {u'ド', u"do"},
    {u'バ', u"ba"},
    {u'ビ', u"bi"},
    {u'ブ', u"bu"},
    {u'ベ', u"be"},
    {u'ボ', u"bo"},
    {u'パ', u"pa"},
    {u'ピ', u"pi"},
    {u'プ', u"pu"},
    {u'ペ', u"pe"},
    {u'ポ', u"po"},
    {u'ン', u"n'"},
    // The kana the converter leaves alone in old spellings and loanwords. "ヶ" and "ヵ" are said "ka"
    // (一ヶ月, ヵ所); "ヰ" and "ヱ" as today's "イ" and "エ".
    {u'ヴ', u"vu"},
    {u'ャ', u"ja"},
    {u'ュ', u"ju"},
    {u'ョ', u"jo"},
    {u'ヮ', u"uxa"},
    {u'ヵ', u"ka"},
    {u'ヶ', u"ka"},
    {u'ヰ', u"i"},
    {u'ヱ', u"e"},
    {u'ヷ', u"va"},
    {u'ヸ', u"vi"},
    {u'ヹ', u"ve"},
    {u'ヺ', u"vo"},
};

// Full-width digits as the converter leaves them, in the x-system like every other "chi".
constexpr Single kFullWidthDigits[] = {
    {u'１', u"icxi"}, {u'２', u"ni"},   {u'３', u"san'"},  {u'４', u"yon'"}, {u'５', u"go"},
    {u'６', u"roku"}, {u'７', u"nana"}, {u'８', u"hacxi"}, {u'９', u"kju"},  {u'０', u"rei"},
};

// Each circled number is read as "maru" plus the digit's reading. The comma at the end gives a
// pause after it, as the Greek names have.
constexpr Single kCircledNumbers[] = {
    {u'①', u"maruicxi,"}, {u'②', u"maruni,"},    {u'③', u"marusan,"},
    {u'④', u"maruyon,"},  {u'⑤', u"marugo,"},    {u'⑥', u"maruroku,"},
    {u'⑦', u"marunana,"}, {u'⑧', u"maruhacxi,"}, {u'⑨', u"marukju,"},
};

// Greek letters by their Japanese names; a capital has the name of its small letter.
constexpr Single kGreek[] = {
    {u'α', u"alfa,"},      {u'β', u"beeta,"}, {u'γ', u"ganma,"},  {u'δ', u"deruta,"}, {u'ε', u"ipusiron,"},
    {u'ζ', u"zeeta,"},     {u'η', u"iita,"},  {u'θ', u"siita,"},  {u'ι', u"iota,"},   {u'κ', u"kappa,"},
    {u'λ', u"ramuda,"},    {u'μ', u"mjuu,"},  {u'ν', u"njuu,"},   {u'ξ', u"kusii,"},  {u'ο', u"omikuron,"},
    {u'π', u"pai,"},       {u'ρ', u"roo,"},   {u'σ', u"siguma,"}, {u'ς', u"siguma,"}, {u'τ', u"tau,"},
    {u'υ', u"jupusiron,"}, {u'φ', u"fai,"},   {u'χ', u"kai,"},    {u'ψ', u"pusai,"},  {u'ω', u"omega,"},
    {u'Α', u"alfa,"},      {u'Β', u"beeta,"}, {u'Γ', u"ganma,"},  {u'Δ', u"deruta,"}, {u'Ε', u"ipusiron,"},
    {u'Ζ', u"zeeta,"},     {u'Η', u"iita,"},  {u'Θ', u"siita,"},  {u'Ι', u"iota,"},   {u'Κ', u"kappa,"},
    {u'Λ', u"ramuda,"},    {u'Μ', u"mjuu,"},  {u'Ν', u"njuu,"},   {u'Ξ', u"kusii,"},  {u'Ο', u"omikuron,"},
    {u'Π', u"pai,"},       {u'Ρ', u"roo,"},   {u'Σ', u"siguma,"}, {u'Τ', u"tau,"},    {u'Υ', u"jupusiron,"},
    {u'Φ', u"fai,"},       {u'Χ', u"kai,"},   {u'Ψ', u"pusai,"},  {u'Ω', u"omega,"},
};

// Latin letters with diacritics without them ("é" is "e"), from Latin-1, the Latin extensions A and B
// and the additional Latin letters; the Esperanto letters in the x-system.
// In order of the characters, for a binary search.
constexpr Single kLatinLetters[] = {
    {u'À', u"A"},  {u'Á', u"A"},  {u'Â', u"A"},  {u'Ã', u"A"},  {u'Ä', u"A"},  {u'Å', u"A"},  {u'Æ', u"AE"},
    {u'Ç', u"C"},  {u'È', u"E"},  {u'É', u"E"},  {u'Ê', u"E"},  {u'Ë', u"E"},  {u'Ì', u"I"},  {u'Í', u"I"},
    {u'Î', u"I"},  {u'Ï', u"I"},  {u'Ð', u"D"},  {u'Ñ', u"N"},  {u'Ò', u"O"},  {u'Ó', u"O"},  {u'Ô', u"O"},
    {u'Õ', u"O"},  {u'Ö', u"O"},  {u'Ø', u"O"},  {u'Ù', u"U"},  {u'Ú', u"U"},  {u'Û', u"U"},  {u'Ü', u"U"},
    {u'Ý', u"Y"},  {u'Þ', u"Th"}, {u'ß', u"ss"}, {u'à', u"a"},  {u'á', u"a"},  {u'â', u"a"},  {u'ã', u"a"},
    {u'ä', u"a"},  {u'å', u"a"},  {u'æ', u"ae"}, {u'ç', u"c"},  {u'è', u"e"},  {u'é', u"e"},  {u'ê', u"e"},
    {u'ë', u"e"},  {u'ì', u"i"},  {u'í', u"i"},  {u'î', u"i"},  {u'ï', u"i"},  {u'ð', u"d"},  {u'ñ', u"n"},
    {u'ò', u"o"},  {u'ó', u"o"},  {u'ô', u"o"},  {u'õ', u"o"},  {u'ö', u"o"},  {u'ø', u"o"},  {u'ù', u"u"},
    {u'ú', u"u"},  {u'û', u"u"},  {u'ü', u"u"},  {u'ý', u"y"},  {u'þ', u"th"}, {u'ÿ', u"y"},  {u'Ā', u"A"},
    {u'ā', u"a"},  {u'Ă', u"A"},  {u'ă', u"a"},  {u'Ą', u"A"},  {u'ą', u"a"},  {u'Ć', u"C"},  {u'ć', u"c"},
    {u'Ĉ', u"Cx"}, {u'ĉ', u"cx"}, {u'Ċ', u"C"},  {u'ċ', u"c"},  {u'Č', u"C"},  {u'č', u"c"},  {u'Ď', u"D"},
    {u'ď', u"d"},  {u'Đ', u"D"},  {u'đ', u"d"},  {u'Ē', u"E"},  {u'ē', u"e"},  {u'Ĕ', u"E"},  {u'ĕ', u"e"},
    {u'Ė', u"E"},  {u'ė', u"e"},  {u'Ę', u"E"},  {u'ę', u"e"},  {u'Ě', u"E"},  {u'ě', u"e"},  {u'Ĝ', u"Gx"},
    {u'ĝ', u"gx"}, {u'Ğ', u"G"},  {u'ğ', u"g"},  {u'Ġ', u"G"},  {u'ġ', u"g"},  {u'Ģ', u"G"},  {u'ģ', u"g"},
    {u'Ĥ', u"Hx"}, {u'ĥ', u"hx"}, {u'Ħ', u"H"},  {u'ħ', u"h"},  {u'Ĩ', u"I"},  {u'ĩ', u"i"},  {u'Ī', u"I"},
    {u'ī', u"i"},  {u'Ĭ', u"I"},  {u'ĭ', u"i"},  {u'Į', u"I"},  {u'į', u"i"},  {u'İ', u"I"},  {u'ı', u"i"},
    {u'Ĳ', u"IJ"}, {u'ĳ', u"ij"}, {u'Ĵ', u"Jx"}, {u'ĵ', u"jx"}, {u'Ķ', u"K"},  {u'ķ', u"k"},  {u'ĸ', u"k"},
    {u'Ĺ', u"L"},  {u'ĺ', u"l"},  {u'Ļ', u"L"},  {u'ļ', u"l"},  {u'Ľ', u"L"},  {u'ľ', u"l"},  {u'Ŀ', u"L"},
    {u'ŀ', u"l"},  {u'Ł', u"L"},  {u'ł', u"l"},  {u'Ń', u"N"},  {u'ń', u"n"},  {u'Ņ', u"N"},  {u'ņ', u"n"},
    {u'Ň', u"N"},  {u'ň', u"n"},  {u'ŉ', u"n"},  {u'Ŋ', u"N"},  {u'ŋ', u"n"},  {u'Ō', u"O"},  {u'ō', u"o"},
    {u'Ŏ', u"O"},  {u'ŏ', u"o"},  {u'Ő', u"O"},  {u'ő', u"o"},  {u'Œ', u"OE"}, {u'œ', u"oe"}, {u'Ŕ', u"R"},
    {u'ŕ', u"r"},  {u'Ŗ', u"R"},  {u'ŗ', u"r"},  {u'Ř', u"R"},  {u'ř', u"r"},  {u'Ś', u"S"},  {u'ś', u"s"},
    {u'Ŝ', u"Sx"}, {u'ŝ', u"sx"}, {u'Ş', u"S"},  {u'ş', u"s"},  {u'Š', u"S"},  {u'š', u"s"},  {u'Ţ', u"T"},
    {u'ţ', u"t"},  {u'Ť', u"T"},  {u'ť', u"t"},  {u'Ŧ', u"T"},  {u'ŧ', u"t"},  {u'Ũ', u"U"},  {u'ũ', u"u"},
    {u'Ū', u"U"},  {u'ū', u"u"},  {u'Ŭ', u"Ux"}, {u'ŭ', u"ux"}, {u'Ů', u"U"},  {u'ů', u"u"},  {u'Ű', u"U"},
    {u'ű', u"u"},  {u'Ų', u"U"},  {u'ų', u"u"},  {u'Ŵ', u"W"},  {u'ŵ', u"w"},  {u'Ŷ', u"Y"},  {u'ŷ', u"y"},
    {u'Ÿ', u"Y"},  {u'Ź', u"Z"},  {u'ź', u"z"},  {u'Ż', u"Z"},  {u'ż', u"z"},  {u'Ž', u"Z"},  {u'ž', u"z"},
    {u'ſ', u"s"},  {u'Ơ', u"O"},  {u'ơ', u"o"},  {u'Ư', u"U"},  {u'ư', u"u"},  {u'Ǎ', u"A"},  {u'ǎ', u"a"},
    {u'Ǐ', u"I"},  {u'ǐ', u"i"},  {u'Ǒ', u"O"},  {u'ǒ', u"o"},  {u'Ǔ', u"U"},  {u'ǔ', u"u"},  {u'Ǖ', u"U"},
    {u'ǖ', u"u"},  {u'Ǘ', u"U"},  {u'ǘ', u"u"},  {u'Ǚ', u"U"},  {u'ǚ', u"u"},  {u'Ǜ', u"U"},  {u'ǜ', u"u"},
    {u'Ǟ', u"A"},  {u'ǟ', u"a"},  {u'Ǡ', u"A"},  {u'ǡ', u"a"},  {u'Ǧ', u"G"},  {u'ǧ', u"g"},  {u'Ǩ', u"K"},
    {u'ǩ', u"k"},  {u'Ǫ', u"O"},  {u'ǫ', u"o"},  {u'Ǭ', u"O"},  {u'ǭ', u"o"},  {u'ǰ', u"j"},  {u'Ǵ', u"G"},
    {u'ǵ', u"g"},  {u'Ǹ', u"N"},  {u'ǹ', u"n"},  {u'Ǻ', u"A"},  {u'ǻ', u"a"},  {u'Ȁ', u"A"},  {u'ȁ', u"a"},
    {u'Ȃ', u"A"},  {u'ȃ', u"a"},  {u'Ȅ', u"E"},  {u'ȅ', u"e"},  {u'Ȇ', u"E"},  {u'ȇ', u"e"},  {u'Ȉ', u"I"},
    {u'ȉ', u"i"},  {u'Ȋ', u"I"},  {u'ȋ', u"i"},  {u'Ȍ', u"O"},  {u'ȍ', u"o"},  {u'Ȏ', u"O"},  {u'ȏ', u"o"},
    {u'Ȑ', u"R"},  {u'ȑ', u"r"},  {u'Ȓ', u"R"},  {u'ȓ', u"r"},  {u'Ȕ', u"U"},  {u'ȕ', u"u"},  {u'Ȗ', u"U"},
    {u'ȗ', u"u"},  {u'Ș', u"S"},  {u'ș', u"s"},  {u'Ț', u"T"},  {u'ț', u"t"},  {u'Ȟ', u"H"},  {u'ȟ', u"h"},
    {u'Ȧ', u"A"},  {u'ȧ', u"a"},  {u'Ȩ', u"E"},  {u'ȩ', u"e"},  {u'Ȫ', u"O"},  {u'ȫ', u"o"},  {u'Ȭ', u"O"},
    {u'ȭ', u"o"},  {u'Ȯ', u"O"},  {u'ȯ', u"o"},  {u'Ȱ', u"O"},  {u'ȱ', u"o"},  {u'Ȳ', u"Y"},  {u'ȳ', u"y"},
    {u'Ḁ', u"A"},  {u'ḁ', u"a"},  {u'Ḃ', u"B"},  {u'ḃ', u"b"},  {u'Ḅ', u"B"},  {u'ḅ', u"b"},  {u'Ḇ', u"B"},
    {u'ḇ', u"b"},  {u'Ḉ', u"C"},  {u'ḉ', u"c"},  {u'Ḋ', u"D"},  {u'ḋ', u"d"},  {u'Ḍ', u"D"},  {u'ḍ', u"d"},
    {u'Ḏ', u"D"},  {u'ḏ', u"d"},  {u'Ḑ', u"D"},  {u'ḑ', u"d"},  {u'Ḓ', u"D"},  {u'ḓ', u"d"},  {u'Ḕ', u"E"},
    {u'ḕ', u"e"},  {u'Ḗ', u"E"},  {u'ḗ', u"e"},  {u'Ḙ', u"E"},  {u'ḙ', u"e"},  {u'Ḛ', u"E"},  {u'ḛ', u"e"},
    {u'Ḝ', u"E"},  {u'ḝ', u"e"},  {u'Ḟ', u"F"},  {u'ḟ', u"f"},  {u'Ḡ', u"G"},  {u'ḡ', u"g"},  {u'Ḣ', u"H"},
    {u'ḣ', u"h"},  {u'Ḥ', u"H"},  {u'ḥ', u"h"},  {u'Ḧ', u"H"},  {u'ḧ', u"h"},  {u'Ḩ', u"H"},  {u'ḩ', u"h"},
    {u'Ḫ', u"H"},  {u'ḫ', u"h"},  {u'Ḭ', u"I"},  {u'ḭ', u"i"},  {u'Ḯ', u"I"},  {u'ḯ', u"i"},  {u'Ḱ', u"K"},
    {u'ḱ', u"k"},  {u'Ḳ', u"K"},  {u'ḳ', u"k"},  {u'Ḵ', u"K"},  {u'ḵ', u"k"},  {u'Ḷ', u"L"},  {u'ḷ', u"l"},
    {u'Ḹ', u"L"},  {u'ḹ', u"l"},  {u'Ḻ', u"L"},  {u'ḻ', u"l"},  {u'Ḽ', u"L"},  {u'ḽ', u"l"},  {u'Ḿ', u"M"},
    {u'ḿ', u"m"},  {u'Ṁ', u"M"},  {u'ṁ', u"m"},  {u'Ṃ', u"M"},  {u'ṃ', u"m"},  {u'Ṅ', u"N"},  {u'ṅ', u"n"},
    {u'Ṇ', u"N"},  {u'ṇ', u"n"},  {u'Ṉ', u"N"},  {u'ṉ', u"n"},  {u'Ṋ', u"N"},  {u'ṋ', u"n"},  {u'Ṍ', u"O"},
    {u'ṍ', u"o"},  {u'Ṏ', u"O"},  {u'ṏ', u"o"},  {u'Ṑ', u"O"},  {u'ṑ', u"o"},  {u'Ṓ', u"O"},  {u'ṓ', u"o"},
    {u'Ṕ', u"P"},  {u'ṕ', u"p"},  {u'Ṗ', u"P"},  {u'ṗ', u"p"},  {u'Ṙ', u"R"},  {u'ṙ', u"r"},  {u'Ṛ', u"R"},
    {u'ṛ', u"r"},  {u'Ṝ', u"R"},  {u'ṝ', u"r"},  {u'Ṟ', u"R"},  {u'ṟ', u"r"},  {u'Ṡ', u"S"},  {u'ṡ', u"s"},
    {u'Ṣ', u"S"},  {u'ṣ', u"s"},  {u'Ṥ', u"S"},  {u'ṥ', u"s"},  {u'Ṧ', u"S"},  {u'ṧ', u"s"},  {u'Ṩ', u"S"},
    {u'ṩ', u"s"},  {u'Ṫ', u"T"},  {u'ṫ', u"t"},  {u'Ṭ', u"T"},  {u'ṭ', u"t"},  {u'Ṯ', u"T"},  {u'ṯ', u"t"},
    {u'Ṱ', u"T"},  {u'ṱ', u"t"},  {u'Ṳ', u"U"},  {u'ṳ', u"u"},  {u'Ṵ', u"U"},  {u'ṵ', u"u"},  {u'Ṷ', u"U"},
    {u'ṷ', u"u"},  {u'Ṹ', u"U"},  {u'ṹ', u"u"},  {u'Ṻ', u"U"},  {u'ṻ', u"u"},  {u'Ṽ', u"V"},  {u'ṽ', u"v"},
    {u'Ṿ', u"V"},  {u'ṿ', u"v"},  {u'Ẁ', u"W"},  {u'ẁ', u"w"},  {u'Ẃ', u"W"},  {u'ẃ', u"w"},  {u'Ẅ', u"W"},
    {u'ẅ', u"w"},  {u'Ẇ', u"W"},  {u'ẇ', u"w"},  {u'Ẉ', u"W"},  {u'ẉ', u"w"},  {u'Ẋ', u"X"},  {u'ẋ', u"x"},
    {u'Ẍ', u"X"},  {u'ẍ', u"x"},  {u'Ẏ', u"Y"},  {u'ẏ', u"y"},  {u'Ẑ', u"Z"},  {u'ẑ', u"z"},  {u'Ẓ', u"Z"},
    {u'ẓ', u"z"},  {u'Ẕ', u"Z"},  {u'ẕ', u"z"},  {u'ẖ', u"h"},  {u'ẗ', u"t"},  {u'ẘ', u"w"},  {u'ẙ', u"y"},
    {u'Ạ', u"A"},  {u'ạ', u"a"},  {u'Ả', u"A"},  {u'ả', u"a"},  {u'Ấ', u"A"},  {u'ấ', u"a"},  {u'Ầ', u"A"},
    {u'ầ', u"a"},  {u'Ẩ', u"A"},  {u'ẩ', u"a"},  {u'Ẫ', u"A"},  {u'ẫ', u"a"},  {u'Ậ', u"A"},  {u'ậ', u"a"},
    {u'Ắ', u"A"},  {u'ắ', u"a"},  {u'Ằ', u"A"},  {u'ằ', u"a"},  {u'Ẳ', u"A"},  {u'ẳ', u"a"},  {u'Ẵ', u"A"},
    {u'ẵ', u"a"},  {u'Ặ', u"A"},  {u'ặ', u"a"},  {u'Ẹ', u"E"},  {u'ẹ', u"e"},  {u'Ẻ', u"E"},  {u'ẻ', u"e"},
    {u'Ẽ', u"E"},  {u'ẽ', u"e"},  {u'Ế', u"E"},  {u'ế', u"e"},  {u'Ề', u"E"},  {u'ề', u"e"},  {u'Ể', u"E"},
    {u'ể', u"e"},  {u'Ễ', u"E"},  {u'ễ', u"e"},  {u'Ệ', u"E"},  {u'ệ', u"e"},  {u'Ỉ', u"I"},  {u'ỉ', u"i"},
    {u'Ị', u"I"},  {u'ị', u"i"},  {u'Ọ', u"O"},  {u'ọ', u"o"},  {u'Ỏ', u"O"},  {u'ỏ', u"o"},  {u'Ố', u"O"},
    {u'ố', u"o"},  {u'Ồ', u"O"},  {u'ồ', u"o"},  {u'Ổ', u"O"},  {u'ổ', u"o"},  {u'Ỗ', u"O"},  {u'ỗ', u"o"},
    {u'Ộ', u"O"},  {u'ộ', u"o"},  {u'Ớ', u"O"},  {u'ớ', u"o"},  {u'Ờ', u"O"},  {u'ờ', u"o"},  {u'Ở', u"O"},
    {u'ở', u"o"},  {u'Ỡ', u"O"},  {u'ỡ', u"o"},  {u'Ợ', u"O"},  {u'ợ', u"o"},  {u'Ụ', u"U"},  {u'ụ', u"u"},
    {u'Ủ', u"U"},  {u'ủ', u"u"},  {u'Ứ', u"U"},  {u'ứ', u"u"},  {u'Ừ', u"U"},  {u'ừ', u"u"},  {u'Ử', u"U"},
    {u'ử', u"u"},  {u'Ữ', u"U"},  {u'ữ', u"u"},  {u'Ự', u"U"},  {u'ự', u"u"},  {u'Ỳ', u"Y"},  {u'ỳ', u"y"},
    {u'Ỵ', u"Y"},  {u'ỵ', u"y"},  {u'Ỷ', u"Y"},  {u'ỷ', u"y"},  {u'Ỹ', u"Y"},  {u'ỹ', u"y"},
};

// Punctuation and signs become a bracket, a pause, a space or a spoken name. "ッ" is written as
// itself rather than in Latin letters. A character listed here and in another merged table stops
// the build at the check below.
constexpr Single kSymbols[] = {
    {u'〇', u"rei"},
    {u'｛', u"("},
    {u'《', u"("},
    {u'｝', u")"},
    {u'》', u")"},
    {u'○', u"siromaru,"},
    {u'〒', u"juubin,"},
    {u'◎', u"nuzjuumaru,"},
    {u'☆', u"hosxizirusxi,"},
    {u'●', u"kuromaru,"},
    {u'～', u"namidassju"},
    {u'＝', u",ikooru,"},
    {u'→', u",migijajxirusi,"},
    {u'←', u",hidarijajxirusi,"},
    {u'：', u" "},
    {u'；', u" "},
    {u'｜', u"tatebou "},
    {u'／', u"slash, "},
    {u'＾', u"hatto, "},
    {u'^', u"hat, "},
    {u'\\', u"enzirusxi,"},
    {u'￥', u"enzirusxi,"},
    {u'＃', u"shaap,"},
    {u'＠', u"atto maaku,"},
    {u'@', u"atto maaku, "},
    {u'＆', u"ampasand,"},
    {u'/', u", slash, "},
    {u'。', u". "},
    {u'，', u", "},
    {u'、', u", "},
    {u'"', u"\""},
    {u'「', u" "},
    {u'『', u" "},
    {u'【', u" "},
    {u'≪', u" "},
    {u'」', u",  "},
    {u'』', u", "},
    {u'】', u", "},
    {u'≫', u", "},
    {u'△', u"sankaku, "},
    {u'ッ', u"ッ"},
    {u' ', u" "},
    {u'\'', u" "},
    {u'_', u" "},
    {u'|', u" "},
    {u'\u3000', u" "},
    {u'□', u" "},
    {u'■', u" "},
    {u'・', u" "},
    {u'！', u" "},
};

// clang-format on

static_assert(std::is_sorted(std::begin(kLatinLetters), std::end(kLatinLetters),
                             [](const Single& a, const Single& b) { return a.c < b.c; }));

// All single-character tables in one array sorted by character, for a binary search.
constexpr auto kSingles = [] {
    // The size is the sum of the five merged tables. kLatinLetters is left out and is reached only
    // through withoutDiacritics.
    std::array<Single, std::size(kKatakana) + std::size(kFullWidthDigits) + std::size(kCircledNumbers) +
                           std::size(kGreek) + std::size(kSymbols)>
        all{};
    auto out = std::copy(std::begin(kKatakana), std::end(kKatakana), all.begin());
    out = std::copy(std::begin(kFullWidthDigits), std::end(kFullWidthDigits), out);
    out = std::copy(std::begin(kCircledNumbers), std::end(kCircledNumbers), out);
    out = std::copy(std::begin(kGreek), std::end(kGreek), out);
    std::copy(std::begin(kSymbols), std::end(kSymbols), out);
    // Sorting puts equal characters next to each other, which the duplicate check needs. It also
    // makes each page's characters contiguous, which kPageCount relies on.
    std::sort(all.begin(), all.end(), [](const Single& a, const Single& b) { return a.c < b.c; });
    return all;
}();
// This check can only catch duplicates because kSingles is sorted. Two equal characters from
// different tables would then be adjacent and fail the build.
static_assert(std::adjacent_find(kSingles.begin(), kSingles.end(),
                                 [](const Single& a, const Single& b) { return a.c == b.c; }) ==
                  kSingles.end(),
              "a character stands in two tables");

// A small "ャ", "ュ" or "ョ" after a kana that has no syllable with it glides the kana's consonant:
// "デュ" is "dju", "フュ" "hju", "ヴュ" "vju"; after a vowel it is "ja", "ju", "jo" alone.
constexpr std::u16string_view kGlides = u"ャュョ";
// kGlideVowels goes by position with kGlides: "ャ" gives "a", "ュ" gives "u" and "ョ" gives "o".
constexpr std::u16string_view kGlideVowels = u"auo";
// One trailing vowel is stripped from a kana's spelling to leave its consonant, e.g. "de" leaves
// "d".
constexpr std::u16string_view kVowels = u"aiueo";
// Small kana never start a generated glide, so "ャュ" gets no pair of its own.
constexpr std::u16string_view kSmallKana = u"ァィゥェォャュョ";

// Linear scan over kTwoKana. It is used only while the glide tables are built at compile time, so
// it costs nothing when a text is spelled.
constexpr bool hasPair(char16_t first, char16_t second) {
    return std::any_of(std::begin(kTwoKana), std::end(kTwoKana),
                       [&](const Pair& p) { return p.first == first && p.second == second; });
}

// A generated glide before it becomes a Pair. The spelling lives in a fixed array because a
// constant expression cannot own a string. Consonants here are at most three characters, so "j"
// plus a vowel fits in 8 with room to spare.
struct Glide {
    char16_t first = 0;
    char16_t second = 0;
    std::array<char16_t, 8> written{};
    std::size_t length = 0;
};

// Counted separately so the glide array can be sized before it is filled. It takes every non-small
// kana times three glides, minus the pairs kTwoKana already has: "キ" has all three and adds none,
// "デ" has only "ィ" and adds three.
constexpr std::size_t kGlideCount = [] {
    std::size_t count = 0;
    for (const Single& kana : kKatakana) {
        if (kSmallKana.find(kana.c) != std::u16string_view::npos) continue;
        for (char16_t glide : kGlides) count += !hasPair(kana.c, glide);
    }
    return count;
}();

// Fills the glides in the same order and with the same skips as kGlideCount, so n ends at exactly
// kGlideCount.
constexpr auto kGlidePairs = [] {
    std::array<Glide, kGlideCount> all{};
    std::size_t n = 0;
    for (const Single& kana : kKatakana) {
        if (kSmallKana.find(kana.c) != std::u16string_view::npos) continue;
        std::u16string_view consonant = kana.written;
        // A spelling without a final vowel keeps all of it. "ン" ("n'") gives "n'ja", and "ア" ("a")
        // leaves an empty consonant and gives "ja".
        if (!consonant.empty() && kVowels.find(consonant.back()) != std::u16string_view::npos) {
            consonant.remove_suffix(1);
        }
        for (std::size_t g = 0; g < kGlides.size(); ++g) {
            // A syllable already in kTwoKana keeps its own spelling ("キャ" stays "kja"), so kPairs
            // never holds one pair twice.
            if (hasPair(kana.c, kGlides[g])) continue;
            Glide& glide = all[n++];
            glide.first = kana.c;
            glide.second = kGlides[g];
            for (char16_t c : consonant) glide.written[glide.length++] = c;
            glide.written[glide.length++] = u'j';
            glide.written[glide.length++] = kGlideVowels[g];
        }
    }
    return all;
}();

// Fixed pairs and glides in one array, ordered by first and then second kana, for the lower_bound
// in twoKana. Glide spellings are views into kGlidePairs's arrays, so that constant must stay as
// it is.
constexpr auto kPairs = [] {
    std::array<Pair, std::size(kTwoKana) + kGlideCount> sorted{};
    auto out = std::copy(std::begin(kTwoKana), std::end(kTwoKana), sorted.begin());
    for (const Glide& glide : kGlidePairs) {
        *out++ = Pair{glide.first, glide.second, std::u16string_view(glide.written.data(), glide.length)};
    }
    std::sort(sorted.begin(), sorted.end(), [](const Pair& a, const Pair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return sorted;
}();

// Only a small kana can be the second of a pair; most characters are turned away by their range.
constexpr std::u16string_view kSecondOfPair = kSmallKana;
// The lowest and highest small kana. endsSyllable rejects anything outside them with two
// comparisons before searching kSecondOfPair.
constexpr char16_t kSecondLow = *std::min_element(kSecondOfPair.begin(), kSecondOfPair.end());
constexpr char16_t kSecondHigh = *std::max_element(kSecondOfPair.begin(), kSecondOfPair.end());

// kSingles by character, as pages of 256 characters: only the few pages that hold entries are stored,
// so a lookup is two array reads and the blocks without entries (kanji) cost nothing.
constexpr std::uint16_t kNone = 0xFFFF;
// kNone marks an empty slot in a page, so every real index into kSingles must be smaller than it.
static_assert(kSingles.size() < kNone);

// kNoPage marks a high byte with no entries in pageOf.
constexpr std::uint8_t kNoPage = 0xFF;

// Counts how many distinct high bytes occur. A new page starts wherever the high byte differs from
// the previous entry's, which is correct only because kSingles is sorted.
constexpr std::size_t kPageCount = [] {
    std::size_t pages = 0;
    for (std::size_t i = 0; i < kSingles.size(); ++i)
        pages += (i == 0 || (kSingles[i].c >> 8) != (kSingles[i - 1].c >> 8));
    return pages;
}();

// pageOf maps a character's high byte to a page slot or kNoPage. entryOf maps a low byte within
// that page to an index in kSingles or kNone.
struct SingleIndex {
    std::array<std::uint8_t, 256> pageOf{};
    std::array<std::array<std::uint16_t, 256>, kPageCount> entryOf{};
};
constexpr SingleIndex kSingleIndex = [] {
    SingleIndex index;
    for (auto& page : index.pageOf) page = kNoPage;
    for (auto& page : index.entryOf) {
        for (auto& entry : page) entry = kNone;
    }
    std::uint8_t pages = 0;
    for (std::size_t i = 0; i < kSingles.size(); ++i) {
        const std::size_t high = kSingles[i].c >> 8;
        // Pages are numbered in the order their high byte first appears. Because kSingles is
        // sorted, the page numbers stay below kPageCount.
        if (index.pageOf[high] == kNoPage) index.pageOf[high] = pages++;
        index.entryOf[index.pageOf[high]][kSingles[i].c & 0xFF] = static_cast<std::uint16_t>(i);
    }
    return index;
}();

// Returns the pair spelling, or an empty view when the two do not form a listed or generated
// syllable. Any second character that is not a small kana is rejected before the search.
std::u16string_view twoKana(char16_t first, char16_t second) {
    if (!endsSyllable(second)) return {};
    const auto it = std::lower_bound(kPairs.begin(), kPairs.end(), Pair{first, second, {}},
                                     [](const Pair& a, const Pair& b) {
                                         return a.first != b.first ? a.first < b.first : a.second < b.second;
                                     });
    return (it != kPairs.end() && it->first == first && it->second == second) ? it->written
                                                                              : std::u16string_view();
}

// Takes two reads, with no search. "ア" (U+30A2) goes to the page of high byte 0x30, then to slot
// 0xA2 there. A character in an unused page, such as kanji, stops at the first read with an empty
// view.
std::u16string_view singleCharacter(char16_t c) {
    const std::uint8_t page = kSingleIndex.pageOf[c >> 8];
    if (page == kNoPage) return {};
    const std::uint16_t entry = kSingleIndex.entryOf[page][c & 0xFF];
    return entry == kNone ? std::u16string_view() : kSingles[entry].written;
}

// Each kana of the first row is voiced as the kana below it.
constexpr std::u16string_view kUnvoiced = u"カキクケコサシスセソタチツテトハヒフヘホウワヰヱヲ";
constexpr std::u16string_view kVoiced = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴヷヸヹヺ";
// Equal lengths keep kVoiced[at] in range for every position found in kUnvoiced.
static_assert(kUnvoiced.size() == kVoiced.size());

}  // namespace

// Binary search over kLatinLetters, whose order the static_assert above guarantees. A character
// not listed, including plain ASCII, gives an empty view.
std::u16string_view withoutDiacritics(char16_t c) {
    const auto* it = std::lower_bound(std::begin(kLatinLetters), std::end(kLatinLetters), c,
                                      [](const Single& s, char16_t key) { return s.c < key; });
    return it != std::end(kLatinLetters) && it->c == c ? it->written : std::u16string_view();
}

// Returns the voiced kana from the same position in the second row: "カ" gives "ガ", "ウ" gives "ヴ",
// "ヲ" gives "ヺ". Any other character, including one already voiced, comes back unchanged.
char16_t voiced(char16_t kana) {
    const auto at = kUnvoiced.find(kana);
    return at == std::u16string_view::npos ? kana : kVoiced[at];
}

// The range test turns most characters away cheaply. The find is still needed because full-size
// kana such as "ア" lie inside the range.
bool endsSyllable(char16_t c) {
    return c >= kSecondLow && c <= kSecondHigh && kSecondOfPair.find(c) != std::u16string_view::npos;
}

// A pair is tried first, so "キャ" gives "kja" with 2 rather than "ki" and then "ja". If the pair
// fails but the character is known, its own spelling comes back with 1. An unknown character gives
// an empty spelling and 0. A `next` that is not a small kana, such as one past the end of a text,
// can never form a pair.
Spelling spell(char16_t c, char16_t next) {
    if (const auto pair = twoKana(c, next); !pair.empty()) return {pair, 2};
    const auto single = singleCharacter(c);
    return {single, single.empty() ? 0u : 1u};
}

}  // namespace mirta7::kana
