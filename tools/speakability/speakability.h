#pragma once
// Checks that glosses reach the speech engine as text the Esperanto voice can pronounce: counts every
// character above "~" handed to the engine with the voice "eo", sorted into what the spelling writes on
// purpose (the ideographic space, the narrow form of characters it has no spelling for) and the rest.
// Shared by the sample-dictionary test and the full-size measurement in bench/japanese.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/lcmap.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/labels/expand_labels.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/reading/speak_japanese.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/transcription/japanese_transcription.h"
#include "mirta7/transcription/kana_to_esperanto.h"

namespace mirta7::speakability {

/// What reached the engine.
struct Tally {
    std::size_t glosses = 0;
    std::size_t texts = 0;                          ///< engine commands
    std::size_t characters = 0;                     ///< characters in their texts
    std::size_t ideographicSpaces = 0;              ///< U+3000, the spelling's pause for "？"
    std::map<char16_t, std::size_t> fallback;       ///< narrow forms of characters without a spelling
    std::map<char16_t, std::size_t> unexpected;     ///< anything else above "~"
    std::vector<std::u16string> unexpectedGlosses;  ///< the first few glosses that sent one

    std::size_t count(const std::map<char16_t, std::size_t>& chars) const {
        std::size_t n = 0;
        for (const auto& [c, k] : chars) n += k;
        return n;
    }
};

/// The characters the spelling passes on in their narrow form because it has no spelling for the
/// character it was given (a kanji the converter left, "ヴ" alone, a symbol).
inline std::u16string fallbackCharacters(std::u16string_view spelled) {
    std::u16string allowed;
    for (char16_t c : spelled) {
        if (c <= u'~') continue;
        const std::u16string_view one(&c, 1);
        const std::u16string narrowed = common::narrow(one);
        if (kanaToEsperanto(one) == narrowed) allowed += narrowed;
    }
    return allowed;
}

/// Answers with the converter output of one run over all texts at once: each text goes as a line of
/// its own and yomitori converts line by line. Texts it has not seen go to the converter one by one.
class BatchConverter final : public KanaConverter {
  public:
    explicit BatchConverter(KanaConverter& converter) : converter_(converter) {}

    /// Converts the texts with one run per chunk; when a chunk's lines do not pair up with its texts (a
    /// text the program reads as more than one line), its texts are left for later.
    void prepare(const std::vector<std::u16string>& texts) {
        constexpr std::size_t kChunk = 4000;
        for (std::size_t first = 0; first < texts.size(); first += kChunk) {
            const std::size_t end = std::min(texts.size(), first + kChunk);
            std::u16string joined;
            for (std::size_t i = first; i < end; ++i)
                joined.append(texts[i]).append(i + 1 < end ? u"\r\n" : u"");
            const auto lines = converter_.convert(joined);
            if (lines.size() != end - first) continue;
            for (std::size_t i = first; i < end; ++i) answers_[texts[i]] = {lines[i - first]};
        }
    }

    std::vector<std::u16string> convert(std::u16string_view prepared) override {
        if (auto hit = answers_.find(std::u16string(prepared)); hit != answers_.end()) return hit->second;
        return converter_.convert(prepared);
    }

  private:
    KanaConverter& converter_;
    std::unordered_map<std::u16string, std::vector<std::u16string>> answers_;
};

/// Records the prepared texts without converting anything.
class PreparedTexts final : public KanaConverter {
  public:
    std::vector<std::u16string> texts;
    std::vector<std::u16string> convert(std::u16string_view prepared) override {
        texts.emplace_back(prepared);
        return {};
    }
};

/// Every gloss of the dictionary (the text after the entry's first ":"), with its labels expanded as the
/// line speaker does.
inline std::vector<std::u16string> glossesOf(const std::filesystem::path& dictionary) {
    LabelTable labels;
    initLabelTable(labels);
    const LoadResult loaded = loadDictionary(dictionary);
    std::vector<std::u16string> glosses;
    glosses.reserve(loaded.store.size());
    for (std::size_t i = 0; i < loaded.store.size(); ++i) {
        const std::u16string_view entry = loaded.store.entry(i);
        const auto colon = entry.find(u':');
        glosses.push_back(
            expandLabels(colon == std::u16string_view::npos ? entry : entry.substr(colon + 1), labels));
    }
    return glosses;
}

/// Passes every gloss through speakJapanese with the real converter (run once over all of them) and
/// counts what the engine would have been handed.
inline Tally speakAll(const std::vector<std::u16string>& glosses, KanaConverter& yomitori) {
    PreparedTexts prepared;
    for (const auto& gloss : glosses) transcribeJapanese(gloss, prepared);
    BatchConverter converter(yomitori);
    converter.prepare(prepared.texts);

    Tally tally;
    SpeechState state;
    state.espeakPath = "espeak-ng";
    RecordingProcessRunner engine;
    Speaker speaker(engine, state);
    std::u16string allowed;
    const std::u16string* gloss = nullptr;
    speaker.setUtteranceObserver([&](const Utterance& utterance) {
        if (utterance.voice != kJapaneseVoice) return;
        ++tally.texts;
        tally.characters += utterance.text.size();
        bool reported = false;
        for (char16_t c : utterance.text) {
            if (c <= u'~') continue;
            if (c == u'\u3000') {
                ++tally.ideographicSpaces;
            } else if (allowed.find(c) != std::u16string::npos) {
                ++tally.fallback[c];
            } else {
                ++tally.unexpected[c];
                if (!reported && tally.unexpectedGlosses.size() < 20)
                    tally.unexpectedGlosses.push_back(*gloss);
                reported = true;
            }
        }
    });
    for (const auto& text : glosses) {
        ++tally.glosses;
        gloss = &text;
        allowed = fallbackCharacters(transcribeJapanese(text, converter));
        speakJapanese(text, speaker, converter);
    }
    return tally;
}

}  // namespace mirta7::speakability
