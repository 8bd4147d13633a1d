#pragma once
// Fakes for the reading controller's tests: an in-memory result box, a table converter, and a fixture
// that records every utterance and can run a user action while one of them is being spoken.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/utf.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/kana_converter.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/ports/result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/speaker.h"

namespace mirta7::testing {

/// The result box in memory; keeps every selection made, so tests can see what was highlighted.
class MemoryView final : public MemoryResultView {
  public:
    std::vector<std::pair<int, int>> selections;

    void select(int start, int length) override {
        MemoryResultView::select(start, length);
        selections.emplace_back(start, length);
    }
    void setCaret(int pos) override { MemoryResultView::select(pos, 0); }
    std::pair<int, int> selection() const { return {selectionStart(), selectionLength()}; }
};

/// Katakana by table: every word of the table in the text is replaced by its reading, the rest stays.
/// Keeps every text it was given.
class TableConverter final : public KanaConverter {
  public:
    std::map<std::u16string, std::u16string> table = {{u"猫", u"ネコ"}, {u"犬", u"イヌ"}, {u"の", u"ノ"}};
    std::vector<std::u16string> inputs;

    std::vector<std::u16string> convert(std::u16string_view prepared) override {
        inputs.emplace_back(prepared);
        std::u16string out(prepared);
        for (const auto& [word, reading] : table) {
            for (auto at = out.find(word); at != std::u16string::npos; at = out.find(word, at)) {
                out.replace(at, word.size(), reading);
            }
        }
        return {out};
    }
};

/// One engine process as the tests see it.
struct Spoken {
    std::u16string text;
    std::u16string voice;
    bool lowered = false;
    bool detached = false;

    bool operator==(const Spoken&) const = default;
};

/// The text without the line breaks around it, which the engine does not voice: a mixed-loop
/// utterance begins with the LF of the line before and ends with its own CR.
inline std::u16string unbroken(std::u16string_view text) {
    const auto first = text.find_first_not_of(u"\r\n");
    if (first == std::u16string_view::npos) return {};
    return std::u16string(text.substr(first, text.find_last_not_of(u"\r\n") - first + 1));
}

inline Spoken said(std::u16string text, std::u16string voice = u"eo", bool lowered = false) {
    return {std::move(text), std::move(voice), lowered, false};
}

inline void PrintTo(const Spoken& s, std::ostream* out) {
    *out << "{\"" << common::toUtf8(s.text) << "\", \"" << common::toUtf8(s.voice) << "\""
         << (s.lowered ? ", lowered" : "") << (s.detached ? ", detached" : "") << "}";
}

class ReadingTest : public ::testing::Test {
  public:
    enum class Key { F2, F3, F5, F6 };

  protected:
    ReadingTest() {
        speech.espeakPath = "espeak-ng";
        initLabelTable(labels);
        speaker.setUtteranceObserver([this](const Utterance& u) {
            spoken.push_back(
                {unbroken(u.text), u.voice.name, u.voice.lowerPitch, u.form == Utterance::Form::Fixed});
        });
        runner.duringRun = [this](const ProcessCommand&) {
            // The action runs once, inside the wait of the utterance it waits for.
            if (!action || spoken.empty() || spoken.back().text.find(trigger) == std::u16string::npos) return;
            auto run = std::move(action);
            action = nullptr;
            run();
        };
    }

    /// Runs `userAction` once, while the first utterance whose text holds `spokenText` is being spoken.
    void during(std::u16string spokenText, std::function<void()> userAction) {
        trigger = std::move(spokenText);
        action = std::move(userAction);
    }

    void show(const std::u16string& text, int caret = 0) {
        view.setText(text);
        view.setCaret(caret);
    }

    /// A function key: F2 and F3 whole lines down and up, F5 and F6 headwords only.
    void press(Key key) {
        state.headwordsOnly = key == Key::F5 || key == Key::F6;
        key == Key::F2 || key == Key::F5 ? reading.ReadDown() : reading.ReadUp();
    }
    void pressF2() { press(Key::F2); }
    void pressF3() { press(Key::F3); }
    void pressF5() { press(Key::F5); }

    MemoryView view;
    RecordingProcessRunner runner;
    SpeechState speech;
    Speaker speaker{runner, speech};
    TableConverter converter;
    LabelTable labels;
    ReadingState state;
    ReadingController reading{view, speaker, converter, labels, state};
    std::vector<Spoken> spoken;

  private:
    std::u16string trigger;
    std::function<void()> action;
};

}  // namespace mirta7::testing
