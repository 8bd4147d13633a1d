// Long texts cut for the engine's command line: the pieces, and the speaker speaking them one by one.

#include "mirta7/speech/long_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speaker.h"

namespace mirta7 {
namespace {

using Pieces = std::vector<std::u16string_view>;

TEST(LongTextPieces, CutsAfterTheLastBlankThatFitsElseAtTheLimit) {
    const struct {
        std::u16string_view text;
        std::size_t maxBytes;
        Pieces pieces;
    } cases[] = {
        {u"", 8, {}},
        {u"bona tago", 9, {u"bona tago"}},
        {u"bona tago", 8, {u"bona ", u"tago"}},
        {u"unu du tri kvar", 8, {u"unu du ", u"tri kvar"}},
        {u"unu du tri kvar", 7, {u"unu du ", u"tri ", u"kvar"}},
        {u"senspaca", 3, {u"sen", u"spa", u"ca"}},          // no blank: cut at the limit
        {u"ĉu ĝi", 4, {u"ĉu ", u"ĝi"}},                     // ĉ is two bytes
        {u"猫　犬", 6, {u"猫　", u"犬"}},                   // the ideographic space is a blank
        {u"x\U0001F600y", 4, {u"x", u"\U0001F600", u"y"}},  // a surrogate pair is never split
        {u"a\nb", 2, {u"a\n", u"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.text) + " / " + std::to_string(c.maxBytes));
        EXPECT_EQ(longTextPieces(c.text, c.maxBytes), c.pieces);
    }
}

/// A headword of 200 000 characters: far beyond what one argument may hold.
std::u16string hugeText() {
    std::u16string text;
    while (text.size() < 200000) text += u"longa vorto ";
    return text;
}

TEST(LongTextSpeaking, EachPieceIsOneUtteranceAndAStopEndsTheSeries) {
    RecordingProcessRunner runner;
    SpeechState state;
    state.espeakPath = "/usr/bin/espeak-ng";
    Speaker speaker(runner, state);
    const std::u16string text = hugeText();

    EXPECT_TRUE(speaker.speakText(text, {u"eo"}));
    ASSERT_GT(runner.records.size(), 1u);
    std::string joined;
    for (std::size_t i = 0; i < runner.records.size(); ++i) {
        const std::string& spoken = runner.records[i].command.args.back();
        EXPECT_LE(spoken.size(), kMaxPieceBytes);
        if (i + 1 < runner.records.size()) {
            EXPECT_EQ(spoken.back(), ' ');  // cut at a blank
        }
        joined += spoken;
    }
    // The whole text, but for the blank at its end that speaking drops.
    EXPECT_TRUE(joined == common::toUtf8(text).substr(0, text.size() - 1));

    runner.records.clear();
    runner.duringRun = [&](const ProcessCommand&) { state.stopFlag = kStopped; };
    EXPECT_TRUE(speaker.speakText(text, {u"eo"}));
    EXPECT_EQ(runner.records.size(), 1u);
}

TEST(LongTextSpeaking, EveryPieceKeepsTheVoiceAndItsLowerPitch) {
    RecordingProcessRunner runner;
    SpeechState state;
    state.espeakPath = "/usr/bin/espeak-ng";
    state.speechRate = u"140";  // the lower pitch drops the speed option in every piece
    Speaker speaker(runner, state);
    EXPECT_TRUE(speaker.speakText(hugeText(), Voice{u"eo"}.lowered()));
    ASSERT_GT(runner.records.size(), 1u);
    const std::vector<std::string> options{"-z", "-v", "eo", "-p", "30", "--"};
    for (const auto& record : runner.records) {
        const std::vector<std::string>& args = record.command.args;
        EXPECT_EQ(std::vector<std::string>(args.begin(), args.end() - 1), options);
    }
}

TEST(LongTextSpeaking, EveryPieceReallyStarts) {
    SpawnProcessRunner runner;
    SpeechState state;
    state.espeakPath = "/bin/true";
    Speaker speaker(runner, state);
    std::vector<std::string> failures;
    speaker.setStartFailureHandler([&](const std::string& error) { failures.push_back(error); });
    EXPECT_TRUE(speaker.speakText(hugeText(), {u"eo"}));
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
}  // namespace mirta7
