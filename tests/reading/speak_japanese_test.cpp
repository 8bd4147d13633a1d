// Speaking Japanese segments: transcription, Esperanto spelling and the engine command, all faked.

#include "mirta7/reading/speak_japanese.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/utf.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/ports/scripted_kana_converter.h"
#include "mirta7/speech/speaker.h"

namespace mirta7 {
namespace {

// The speaker runs on a recording runner, and its observer keeps every Utterance in spoken_. That
// lets each test check both text and voice with no engine started. converter_ hands back whatever
// `answer` holds.
class SpeakJapaneseTest : public ::testing::Test {
  protected:
    SpeakJapaneseTest() {
        state_.espeakPath = "/usr/bin/espeak-ng";
        speaker_.setUtteranceObserver([this](const Utterance& u) { spoken_.push_back(u); });
    }

    RecordingProcessRunner engine_;
    SpeechState state_;
    Speaker speaker_{engine_, state_};
    ScriptedKanaConverter converter_;
    std::vector<Utterance> spoken_;
};

// Each case gives the segment, the converter's scripted answer and the expected utterance texts in
// order. "ネコ" comes out as "neko", and a bracketed reading becomes a second utterance.
TEST_F(SpeakJapaneseTest, SpeaksTheKanaInEsperantoSpellingWithTheEsperantoVoice) {
    const struct {
        std::u16string segment;
        std::vector<std::u16string> converted;
        std::vector<std::u16string> texts;
    } cases[] = {
        {u"猫", {u"ネコ"}, {u"neko"}},
        {u"学校", {u"ガッコウ"}, {u"gakkou"}},
        {u"ABCの本", {u"ABC ノ ホン"}, {u"A B C,   no hon'"}},  // a pause between the scripts
        {u"犬(いぬ)", {u"イヌ(イヌ)"}, {u"inu", u"inu"}},       // brackets at the lower pitch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(common::toUtf8(c.segment));
        // The fixture lives through the whole loop, so spoken_ is cleared each time. Otherwise
        // utterances from the earlier cases would be compared too.
        spoken_.clear();
        converter_.answer = c.converted;
        speakJapanese(c.segment, speaker_, converter_);
        std::vector<std::u16string> texts;
        for (const Utterance& u : spoken_) {
            // Only the name is compared, so the lowered bracket utterance of the last case passes
            // as well.
            EXPECT_EQ(u.voice.name, kEsperantoVoice.name);
            texts.push_back(u.text);
        }
        EXPECT_EQ(texts, c.texts);
    }
}

// An empty answer from the converter stands for a failed conversion. Nothing reaches the observer
// or the runner.
TEST_F(SpeakJapaneseTest, AFailedConversionSpeaksNothing) {
    converter_.answer = std::vector<std::u16string>{};
    speakJapanese(u"私は学生です", speaker_, converter_);
    EXPECT_TRUE(spoken_.empty());
    EXPECT_TRUE(engine_.records.empty());
}

// An empty `prepared` shows the converter was never called. The whole voice is compared here, so
// the utterance is also not lowered.
TEST_F(SpeakJapaneseTest, AsciiTextIsSpokenWithoutConversion) {
    speakJapanese(u"abc 12", speaker_, converter_);
    EXPECT_TRUE(converter_.prepared.empty());
    ASSERT_EQ(spoken_.size(), 1u);
    EXPECT_EQ(spoken_[0].voice, kEsperantoVoice);
}

}  // namespace
}  // namespace mirta7
