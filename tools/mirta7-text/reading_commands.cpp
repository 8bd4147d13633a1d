// Reading controller functions for the inspector: how the reading loops cut a text, and the engine
// command lines of the line speaker and the voice markup (recorded, never spoken).

#include <memory>
#include <optional>

#include "command.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/ports/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "recorded_speech.h"

namespace {

using mirta7text::LineHandler;
using mirta7text::Options;
using mirta7text::Value;

/// The reading controller over recorded speech and the real converter.
struct ReadingSession {
    mirta7text::RecordedSpeech speech;
    mirta7::LabelTable labelTable;
    mirta7::ReadingState state;
    mirta7::MemoryResultView view;
    std::optional<mirta7::ReadingController> reading;

    ReadingSession() {
        mirta7::initLabelTable(labelTable);
        reading.emplace(view, speech.speaker, speech.converter, labelTable, state);
    }
};

LineHandler utterances(mirta7::ReadingLoop loop) {
    return [loop](const std::u16string& in) -> Value { return mirta7::cutUtterances(in, loop); };
}

const mirta7text::Registrar registrar{{
    {"mixedUtterances", {}, [](const Options&) { return utterances(mirta7::ReadingLoop::Mixed); }},
    {"plainUtterances", {}, [](const Options&) { return utterances(mirta7::ReadingLoop::Plain); }},
    {"speakLine",
     {"voice"},
     [](const Options& options) -> LineHandler {
         auto session = std::make_shared<ReadingSession>();
         const mirta7::Voice voice = mirta7::voiceNamed(options.get("voice"));
         return [session, voice](const std::u16string& in) -> Value {
             session->reading->speakLine(in, voice);
             return session->speech.take();
         };
     }},
    {"speakMarkup",
     {},
     [](const Options&) -> LineHandler {
         // One reading from the top: the markup state starts afresh and is carried from line to line.
         auto session = std::make_shared<ReadingSession>();
         return [session](const std::u16string& in) -> Value {
             session->reading->speakMarkup(in, session->state.currentVoice);
             return session->speech.take();
         };
     }},
}};

}  // namespace
