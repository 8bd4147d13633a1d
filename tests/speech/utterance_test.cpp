#include "mirta7/speech/utterance.h"

#include <gtest/gtest.h>

#include "common/utf.h"
#include "tests/speech/utterance_cases.h"

namespace mirta7 {
namespace {

SpeechState settings(std::u16string_view rate, std::u16string_view pitch) {
    SpeechState state;
    state.espeakPath = "espeak";
    state.speechRate = rate;
    state.speechPitch = pitch;
    return state;
}

std::vector<std::string> strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(Utterance, CommandLineTextAndArgumentsOfTheTable) {
    for (const auto& c : testing::utteranceCases()) {
        SCOPED_TRACE(common::toUtf8(c.text) + " / " + common::toUtf8(c.voice) + " / " +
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

TEST(Utterance, MarkupNeverBecomesAnOption) {
    struct Case {
        std::u16string_view voice;
        std::u16string_view name;
        bool lowerPitch;
    };
    constexpr Case kCases[] = {
        {u"eo", u"eo", false},
        {u"eo -p 30", u"eo", true},
        {u"en-us -f /etc/passwd", u"en-us", false},
        {u"eo;rm -rf x", u"eorm", false},
        {u"$(reboot)", u"reboot", false},
        {u"  en", u"en", false},
        {u"-w /tmp/x", u"-w", false},
        {u"eo\"x", u"eox", false},
        {u"", u"", false},
        {u"-p", u"", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(common::toUtf8(c.voice));
        const VoiceChoice choice = parseVoice(c.voice);
        EXPECT_EQ(choice.name, c.name);
        EXPECT_EQ(choice.lowerPitch, c.lowerPitch);
    }
    // A voice name that looks like an option is still only the value of "-v".
    const auto u = buildSpokenUtterance(u"kato", u"-w /tmp/x", settings(u"175", u"50"));
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(toProcessCommand(*u).args, (std::vector<std::string>{"-z", "-v", "-w", "--", "kato"}));
}

TEST(Utterance, NothingWhenStoppedOrBlank) {
    SpeechState state = settings(u"175", u"50");
    EXPECT_FALSE(buildSpokenUtterance(u"   ", u"eo", state));
    EXPECT_FALSE(buildSpokenUtterance(u"\r\n", u"eo", state));
    state.stopFlag = kStopped;
    EXPECT_FALSE(buildSpokenUtterance(u"kato", u"eo", state));
}

TEST(Utterance, FixedPhrases) {
    SpeechState state = settings(u"140", u"60");  // fixed phrases never send speed or pitch
    state.espeakPath = "/usr/bin/espeak-ng";
    const Utterance farewell = buildFixedUtterance(u"gxis", u"eo", state);
    EXPECT_EQ(commandLineText(farewell), u"/usr/bin/espeak-ng -z -v eo \"gxis\"");
    EXPECT_EQ(toProcessCommand(farewell).args, (std::vector<std::string>{"-z", "-v", "eo", "--", "gxis"}));
    const Utterance top = buildFixedUtterance(u" sentoo desu.", u"eo", state);
    EXPECT_EQ(commandLineText(top), u"/usr/bin/espeak-ng -z -v eo \" sentoo desu.\"");
    EXPECT_EQ(toProcessCommand(top).args,
              (std::vector<std::string>{"-z", "-v", "eo", "--", " sentoo desu."}));
}

}  // namespace
}  // namespace mirta7
