// Reading controller functions for the inspector: how the reading loops cut a text, and the engine
// command lines of the line speaker and the voice markup (recorded, never spoken).

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "command.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/reading/memory_result_view.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/locate_speech.h"
#include "mirta7/speech/recording_process_runner.h"
#include "mirta7/speech/spawn_process_runner.h"
#include "mirta7/transcription/exchange_folder.h"
#include "mirta7/transcription/yomitori_converter.h"

namespace {

using mirta7text::LineHandler;
using mirta7text::Options;
using mirta7text::Value;

/// This program's directory, ending in "/": the engine and the converter are looked for as mirta7 does.
std::string appDir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

/// The reading controller over a recording engine and, for Japanese, the real converter (yomitori
/// beside this program, run by a plain blocking runner).
struct ReadingSession {
    mirta7::RecordingProcessRunner engine;
    mirta7::SpawnProcessRunner converterRunner;
    mirta7::SpeechState speech;
    mirta7::Speaker speaker{engine, speech};
    std::optional<mirta7::YomitoriConverter> converter;
    mirta7::LabelTable labelTable;
    mirta7::ReadingState state;
    mirta7::MemoryResultView view;
    std::optional<mirta7::ReadingController> reading;
    std::vector<std::u16string> commandLines;

    ReadingSession() {
        mirta7::locateSpeech(speech, appDir());
        converter.emplace(converterRunner, speech.converterPath, mirta7::exchangeFolder());
        mirta7::initLabelTable(labelTable);
        reading.emplace(view, speaker, *converter, labelTable, state);
        speaker.setUtteranceObserver(
            [this](const mirta7::Utterance& u) { commandLines.push_back(mirta7::commandLineText(u)); });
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
         const std::u16string voice = options.get("voice");
         return [session, voice](const std::u16string& in) -> Value {
             session->commandLines.clear();
             session->reading->speakLine(in, voice);
             return std::move(session->commandLines);
         };
     }},
    {"speakMarkup",
     {},
     [](const Options&) -> LineHandler {
         // One reading from the top: the markup state starts afresh and is carried from line to line.
         auto session = std::make_shared<ReadingSession>();
         return [session](const std::u16string& in) -> Value {
             session->commandLines.clear();
             session->reading->speakMarkup(in, session->state.currentVoice);
             return std::move(session->commandLines);
         };
     }},
}};

}  // namespace
