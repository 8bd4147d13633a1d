/*
 * Checks how buildSpokenUtterance and buildFixedUtterance turn text, a voice and the rate and
 * pitch settings into an Utterance. That one value then yields both the displayed command line and
 * the argument vector handed to the process runner. The main table comes from utterance_cases.h,
 * so the same rows can drive other runs. The remaining tests cover voice names taken from markup,
 * blank or stopped input, and fixed phrases.
 */
#include "mirta7/speech/utterance.h"

#include <gtest/gtest.h>

#include "common/utf.h"
#include "mirta7/speech/voices.h"
#include "tests/speech/utterance_cases.h"

namespace mirta7 {
namespace {

// Only the engine path, rate and pitch are set; every other field keeps its default, and the table
// test shows that this default stop flag lets speech start.
SpeechState settings(std::u16string_view rate, std::u16string_view pitch) {
    SpeechState state;
    state.espeakPath = "espeak";
    state.speechRate = rate;
    state.speechPitch = pitch;
    return state;
}

// Copies the table's views into owning strings so they compare directly with ProcessCommand::args.
std::vector<std::string> strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

// For each row both outputs come from the same Utterance, so the displayed text and the real
// arguments are built from one value. Every command is marked as speech and writes no output file.
TEST(Utterance, CommandLineTextAndArgumentsOfTheTable) {
    for (const auto& c : testing::utteranceCases()) {
        SCOPED_TRACE(common::toUtf8(c.text) + " / " + common::toUtf8(c.voice.name) + " / " +
                     common::toUtf8(c.rate) + " / " + common::toUtf8(c.pitch));
        const auto u = buildSpokenUtterance(c.text, c.voice, settings(c.rate, c.pitch));
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(common::toUtf8(commandLineText(*u)), common::toUtf8(c.commandLine));
        const ProcessCommand command = toProcessCommand(*u);
        EXPECT_EQ(command.program, "espeak");
        EXPECT_EQ(command.args, strings(c.args));
        EXPECT_TRUE(command.isSpeech);
        EXPECT_TRUE(command.stdoutPath.empty());
    }
}

// voiceNamed keeps the first space-separated word after leading spaces, and removes characters
// such as ';', '$', '(', ')' and '"'. Every row expects the voice to be not lowered.
TEST(Utterance, MarkupNeverBecomesAnOption) {
    struct Case {
        std::u16string_view text;
        std::u16string_view name;
    };
    // Only the program's own code lowers the pitch: no text does, whatever "-p" it holds.
    constexpr Case kCases[] = {
        {u"eo", u"eo"},
        {u"eo -p 30", u"eo"},
        {u"cmn-latn-pinyin", u"cmn-latn-pinyin"},
        {u"pt-pt", u"pt-pt"},
        {u"en-us -f /etc/passwd", u"en-us"},
        {u"eo;rm -rf x", u"eorm"},
        {u"$(reboot)", u"reboot"},
        {u"  en", u"en"},
        {u"-w /tmp/x", u"-w"},
        {u"eo\"x", u"eox"},
        {u"", u""},
        {u"-p", u"-p"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.text));
        EXPECT_EQ(voiceNamed(c.text), (Voice{std::u16string(c.name), false}));
    }
    // A voice name that looks like an option is still only the value of "-v".
    const auto u = buildSpokenUtterance(u"kato", voiceNamed(u"-w /tmp/x"), settings(u"175", u"50"));
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(toProcessCommand(*u).args, (std::vector<std::string>{"-z", "-v", "-w", "--", "kato"}));
}

// Blank text and a stopped state both give nullopt, so no command exists to run.
TEST(Utterance, NothingWhenStoppedOrBlank) {
    SpeechState state = settings(u"175", u"50");
    EXPECT_FALSE(buildSpokenUtterance(u"   ", kEsperantoVoice, state));
    EXPECT_FALSE(buildSpokenUtterance(u"\r\n", kEsperantoVoice, state));
    state.stopFlag = kStopped;
    EXPECT_FALSE(buildSpokenUtterance(u"kato", kEsperantoVoice, state));
}

// Rate 140 and pitch 60 would add -s and -p to a spoken utterance, so their absence here shows
// that fixed phrases ignore them. The phrase's leading space is kept in both forms.
TEST(Utterance, FixedPhrases) {
    SpeechState state = settings(u"140", u"60");  // fixed phrases never send speed or pitch
    state.espeakPath = "/usr/bin/espeak-ng";
    const Utterance farewell = buildFixedUtterance(u"gxis", kEsperantoVoice, state);
    EXPECT_EQ(commandLineText(farewell), u"/usr/bin/espeak-ng -z -v eo \"gxis\"");
    EXPECT_EQ(toProcessCommand(farewell).args, (std::vector<std::string>{"-z", "-v", "eo", "--", "gxis"}));
    const Utterance top = buildFixedUtterance(u" sentoo desu.", kEsperantoVoice, state);
    EXPECT_EQ(commandLineText(top), u"/usr/bin/espeak-ng -z -v eo \" sentoo desu.\"");
    EXPECT_EQ(toProcessCommand(top).args,
              (std::vector<std::string>{"-z", "-v", "eo", "--", " sentoo desu."}));
}

}  // namespace
}  // namespace mirta7
