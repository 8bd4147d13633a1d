// Whatever reaches the Esperanto voice it can say: nothing above "~" but the ideographic space.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/utf.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/transcription/kana_to_esperanto.h"

namespace mirta7 {
namespace {

namespace fs = std::filesystem;

std::u16string unsayable(std::u16string_view text) {
    std::u16string found;
    for (char16_t c : text) {
        if (c > u'~' && c != u'\u3000') found += c;
    }
    return found;
}

/// Every character of code page 932: its single bytes and every lead byte with every trail byte.
std::set<char16_t> cp932Characters() {
    std::set<char16_t> all;
    auto add = [&](const std::string& bytes) {
        for (char16_t c : common::decodeCp932(bytes)) {
            if (c != u'\uFFFD') all.insert(c);
        }
    };
    for (int b = 0; b < 256; ++b) {
        if (!common::isCp932LeadByte(static_cast<unsigned char>(b)))
            add(std::string(1, static_cast<char>(b)));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!common::isCp932LeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x80; trail <= 0xFC; ++trail) {  // ASCII trail bytes decode on their own
            add({static_cast<char>(lead), static_cast<char>(trail)});
        }
        for (int trail = 0x40; trail < 0x7F; ++trail)
            add({static_cast<char>(lead), static_cast<char>(trail)});
    }
    return all;
}

TEST(NothingUnsayable, EveryCp932CharacterIsSpelledNamedOrDropped) {
    const std::set<char16_t> all = cp932Characters();
    ASSERT_GT(all.size(), 7000u);
    std::u16string failures;
    for (char16_t c : all) {
        const std::u16string one(1, c);
        // Alone, after a kana (a pair, a repetition mark), and before a small kana that may join it.
        for (const std::u16string& text : {one, u"カ" + one, one + u"ャ", one + u"ﾞ1"}) {
            if (!unsayable(kanaToEsperanto(text)).empty()) {
                failures += one;
                break;
            }
        }
    }
    EXPECT_TRUE(failures.empty()) << common::toUtf8(failures);
}

/// Glosses of the kinds that used to reach the voice unread.
const char16_t* const kGlosses[] = {
    u"催淫剤",           u"中々よい",
    u"亜剌比亜（国名）", u"デュアル、ラヴ、ヴュー",
    u"ΑΒΓ；〇；‐；―",    u"カフェ (café)、ナイーヴ",
    u"ｶﾞｯｺｳ、ﾊﾟﾝ",       u"いすゞ、こゝろ",
    u"☃や♪のような記号", u"３ヶ月、２ヵ所",
};

TEST(NothingUnsayable, RealGlossesReachTheVoiceSayable) {
#ifndef MIRTA7_YOMITORI_PATH
    GTEST_SKIP() << "the converter is not built in this configuration";
#else
    if (!fs::exists(MIRTA7_YOMITORI_PATH)) GTEST_SKIP() << "no converter at " << MIRTA7_YOMITORI_PATH;
    const fs::path folder = fs::path(::testing::TempDir()) / ("unsayable-" + std::to_string(::getpid()));
    SpawnProcessRunner converterRunner;
    YomitoriConverter converter(converterRunner, MIRTA7_YOMITORI_PATH, folder.string());

    RecordingProcessRunner engine;
    SpeechState state;
    state.espeakPath = "espeak-ng";
    Speaker speaker(engine, state);
    std::vector<std::u16string> texts;
    speaker.setUtteranceObserver([&](const Utterance& u) {
        if (u.voice == kJapaneseVoice) texts.push_back(u.text);
    });
    for (const char16_t* gloss : kGlosses) {
        SCOPED_TRACE(common::toUtf8(gloss));
        texts.clear();
        speakJapanese(gloss, speaker, converter);
        ASSERT_FALSE(texts.empty());
        for (const auto& text : texts) EXPECT_EQ(common::toUtf8(unsayable(text)), "") << common::toUtf8(text);
    }
    fs::remove_all(folder);
#endif
}

}  // namespace
}  // namespace mirta7
