/*
 * Tests the voice markup of plain reading. A text that starts with the header in either case
 * switches markup on. After that, <<name>> picks a voice and <<a=v>> defines an alias. The
 * fixture's readAloud speaks the shown text from the top, and each case checks the log of what was
 * spoken, the current voice and the markup mode left behind. The last test drives applyVoiceMark
 * and the alias table directly, to show how the table fills up and what happens once it is full.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mirta7/reading/voice_aliases.h"
#include "reading_fakes.h"

namespace mirta7::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A line spoken at the lower pitch. The voice is empty by default, as in text read without markup.
Spoken lowered(std::u16string text, std::u16string voice = u"") { return said(std::move(text), voice, true); }

// kOff has every flag off. kMarkup has voice markup on. kOpenBracket records a bracket left open,
// with markup off, because the whole struct is compared.
constexpr MarkupMode kOff{};
constexpr MarkupMode kMarkup{.voiceMarkup = true};
constexpr MarkupMode kOpenBracket{.bracketOpen = true};

// voiceAfter and markupModeAfter are the state left after the reading, compared with
// state.currentVoice and speech.markupMode.
struct MarkupCase {
    const char* name;
    std::u16string text;  // read aloud from the top
    std::vector<Spoken> spoken;
    std::u16string voiceAfter;
    MarkupMode markupModeAfter;
};

TEST_F(ReadingTest, PlainReadingHonoursTheVoiceMarkup) {
    // From the two "voice name only" cases: ";" is dropped from "en;x", giving "enx", and
    // everything after a blank is dropped, so "-f ..." and "-p 30" never reach the voice. A "-p"
    // inside a name like "cmn-latn-pinyin" is left alone.
    const MarkupCase cases[] = {
        {"no markup: the current voice, empty at first",
         u"Saluton. Kiel vi?",
         {said(u"Saluton.", u""), said(u"Kiel vi?", u"")},
         u"",
         kOff},
        {"aliases chosen by their one-letter names",
         u"#MLTAP#<<e=eo>><<n=en>><<e>>Saluton. <<n>>Hello.",
         {said(u"Saluton.", u"eo"), said(u"Hello.", u"en")},
         u"en",
         kMarkup},
        {"a voice named directly",
         u"#mltap#<<eo>>Bonan tagon",
         {said(u"Bonan tagon", u"eo")},
         u"eo",
         kMarkup},
        {"the first definition of an alias stays",
         u"#MLTAP#<<e=eo>><<e=en>><<e>>Saluton",
         {said(u"Saluton", u"eo")},
         u"eo",
         kMarkup},
        {"an unknown alias leaves the voice",
         u"#MLTAP#<<eo>>Unu <<x>>du",
         {said(u"Unu", u"eo"), said(u"du", u"eo")},
         u"eo",
         kMarkup},
        {"an empty mark empties the voice",
         u"#MLTAP#<<eo>>Unu <<>>du",
         {said(u"Unu", u"eo"), said(u"du", u"")},
         u"",
         kMarkup},
        {"an unclosed mark is dropped and what follows is spoken",
         u"#MLTAP#Unu <<du",
         {said(u"Unu", u""), said(u"du", u"")},
         u"",
         kMarkup},
        {"brackets in markup mode are spoken at the normal pitch",
         u"#MLTAP#<<en>>a (b) c",
         {said(u"a (b) c", u"en")},
         u"en",
         kMarkup},
        {"a voice from markup keeps its voice name only",
         u"#MLTAP#<<en;x>>Hi <<z=en -f /tmp/a>><<z>>there",
         {said(u"Hi", u"enx"), said(u"there", u"en")},
         u"en",
         kMarkup},
        {"a voice name holding \"-p\" is spoken unchanged, at the normal pitch",
         u"#MLTAP#<<cmn-latn-pinyin>>ni hao <<pt-pt>>ola",
         {said(u"ni hao", u"cmn-latn-pinyin"), said(u"ola", u"pt-pt")},
         u"pt-pt",
         kMarkup},
        {"markup cannot ask for the lower pitch",
         u"#MLTAP#<<eo -p 30>>Saluton",
         {said(u"Saluton", u"eo")},
         u"eo",
         kMarkup},
        {"round brackets at the lower pitch",
         u"The value (see below) is 5.",
         {said(u"The value", u""), lowered(u"see below)"), said(u"is 5.", u"")},
         u"",
         kOff},
        {"angle brackets too; one left open stays open for the next utterance",
         u"a < b. Then (c",
         {said(u"a", u""), lowered(u"b."), said(u"Then (c", u"")},
         u"",
         kOpenBracket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spoken.clear();
        // Only the log and the voice are reset here. The aliases and the markup mode are left to
        // the reading from the top, which forgets them, as a later test shows. Without that,
        // "e=eo" from one case would survive into the next.
        state.currentVoice = {};
        show(c.text);
        reading.readAloud();
        EXPECT_THAT(spoken, ElementsAreArray(c.spoken));
        // Voice{c.voiceAfter} builds a voice of that name at the normal pitch, so a lowered voice
        // left behind would fail.
        EXPECT_EQ(state.currentVoice, Voice{c.voiceAfter});
        EXPECT_EQ(speech.markupMode, c.markupModeAfter);
    }
}

// The current voice is not reset between readings, so plain text read next still gets "eo".
TEST_F(ReadingTest, MarkupVoiceLastsIntoTheNextReading) {
    show(u"#MLTAP#<<eo>>Bonan tagon");
    reading.readAloud();
    show(u"Plain text.");
    reading.readAloud();
    EXPECT_THAT(spoken, ElementsAreArray({said(u"Bonan tagon", u"eo"), said(u"Plain text.", u"eo")}));
}

TEST_F(ReadingTest, AReadingFromTheTopForgetsAliasesAndMarkupMode) {
    show(u"#MLTAP#<<e=eo>><<e>>Unu");
    reading.readAloud();
    show(u"Du (tri");
    reading.readAloud();
    // "Du (tri" has no header, so markup is off and only the open bracket is recorded.
    EXPECT_EQ(speech.markupMode, kOpenBracket);
    // From the top again: the open bracket of the last reading is forgotten, and so is alias e.
    show(u"#MLTAP#<<e=en>><<e>>Kvar");
    reading.readAloud();
    // If alias e had been kept, the first definition would stay and "Kvar" would come out in "eo".
    EXPECT_EQ(spoken.back(), said(u"Kvar", u"en"));
}

TEST_F(ReadingTest, AHeaderLineAloneSpeaksNothingAndSwitchesMarkupOn) {
    Voice voice;
    // A line holding only blanks, the header and CRLF is spoken as markup directly. It yields no
    // utterance and turns markup on with no bracket open.
    reading.speakMarkup(u"  #MLTAP#\r\n", voice);
    EXPECT_THAT(spoken, IsEmpty());
    EXPECT_EQ(speech.markupMode, kMarkup);
}

TEST(VoiceAliases, TableFillsUpAndDropsDefinitionsWhenFull) {
    // One UTF-16 unit from 0x100 up, so the 101 names are distinct and never equal "a0" to "a9".
    const auto alias = [](int i) { return std::u16string(1, static_cast<char16_t>(0x100 + i)); };
    VoiceAliases aliases;
    Voice voice{u"eo"};
    for (int i = 0; i < 101; ++i)
        applyVoiceMark(u"a" + std::u16string(1, u'0' + i % 10) + u"=en", voice, aliases);
    EXPECT_EQ(aliases[9].alias, u"a9");
    EXPECT_TRUE(aliases[10].alias.empty()) << "a0 defined again changes nothing";
    for (int i = 0; i < 101; ++i) {
        applyVoiceMark(alias(i) + u"=v" + common::fromUtf8(std::to_string(i)), voice, aliases);
    }
    // Ten entries were taken, so these land at 10 to 100 for alias(0) to alias(90). The table then
    // holds 101 entries and alias(91) to alias(100) find no room.
    EXPECT_EQ(aliases[100].alias, alias(90)) << "91 more fit";
    EXPECT_EQ(aliases[100].voice.name, u"v90");
    applyVoiceMark(alias(91), voice, aliases);
    EXPECT_EQ(voice.name, u"eo") << "an alias dropped for lack of room is unknown";
    applyVoiceMark(alias(0), voice, aliases);
    EXPECT_EQ(voice.name, u"v0");
    // As these last lines show, an empty mark matches an entry whose alias is empty. A full table
    // has none left, and a cleared table gives the empty voice.
    applyVoiceMark(u"", voice, aliases);
    EXPECT_EQ(voice.name, u"v0") << "a full table has no free entry for an empty mark to match";
    clearVoiceAliases(aliases);
    applyVoiceMark(u"", voice, aliases);
    EXPECT_EQ(voice.name, u"");
}

}  // namespace
}  // namespace mirta7::testing
