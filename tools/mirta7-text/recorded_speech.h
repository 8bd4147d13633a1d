#pragma once
// Speech for the inspector: every engine command is recorded as its command line text, never spoken,
// while the kana converter is the real yomitori found beside this program, as mirta7 finds it.

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "mirta7/adapters/posix/exchange_folder.h"
#include "mirta7/adapters/posix/locate_speech.h"
#include "mirta7/adapters/posix/spawn_process_runner.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/ports/recording_process_runner.h"
#include "mirta7/speech/speaker.h"

namespace mirta7text {

/// This program's directory, ending in "/".
inline std::string appDir() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

/// Finds the engine and the converter as mirta7 does; returns the converter's path.
inline std::string locateConverter(mirta7::SpeechState& state) {
    mirta7::locateSpeech(state, appDir());
    return state.converterPath;
}

struct RecordedSpeech {
    mirta7::RecordingProcessRunner engine;
    mirta7::SpeechState state;
    mirta7::Speaker speaker{engine, state};
    mirta7::SpawnProcessRunner converterRunner;
    mirta7::YomitoriConverter converter{converterRunner, locateConverter(state), mirta7::exchangeFolder()};
    std::vector<std::u16string> commandLines;

    RecordedSpeech() {
        speaker.setUtteranceObserver([this](const mirta7::Utterance& utterance) {
            commandLines.push_back(mirta7::commandLineText(utterance));
        });
    }

    /// The command lines recorded since the last call.
    std::vector<std::u16string> take() { return std::exchange(commandLines, {}); }
};

}  // namespace mirta7text
