#pragma once
// The program mirta7 as a whole: start-up in its fixed order, and the one way it ends.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mirta7/app/main_window.h"
#include "mirta7/app/memo_file.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/dictionary/word_store.h"
#include "mirta7/labels/label_table.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/speech/speech_state.h"

namespace mirta7 {

class KanaConverter;
class QtProcessRunner;
class ReadingController;
class SingleInstance;
class TerminationSignal;

/// The window's command line.
struct AppOptions {
    std::optional<std::filesystem::path> dictionary;  ///< --dictionary PATH
    /// Scripted use (the screenshot script, the program tests): once the window is up, --type TEXT is
    /// typed into the search box and Enter pressed, --screenshot FILE saves the window as a PNG, and
    /// --exit-by button|close ends the program through the exit button or the close box.
    QString typed;
    QString screenshot;
    QString exitBy;
};

/// Reads the options above from the arguments (the program's name first); others are ignored.
AppOptions parseOptions(const QStringList& arguments);

/// What the program runs in. The defaults are the real ones; tests replace them.
struct AppEnvironment {
    std::filesystem::path exeDir;                  ///< `appDir`, the folder of the executable
    std::vector<std::string> engineCandidates;     ///< where the speech engine may be
    std::function<void(int exitCode)> endProgram;  ///< ends the process at once; never returns for real
};

/// The real environment for an executable in exeDir: the engine candidates of locateSpeech, and an end
/// that stops the process on the spot (no destructor, no further event).
AppEnvironment realEnvironment(std::filesystem::path exeDir);

class Application {
  public:
    Application(AppOptions options, AppEnvironment environment);
    ~Application();

    /// Start-up, in order: the single-copy lock, the label table, the settings, the paths, the
    /// dictionary, the caption, the speech engine and converter; then the window is shown with the focus
    /// in the search box, and the greeting is said while the window already takes keys. False when the
    /// program has ended instead: a second copy (silently), a missing engine or converter (after its
    /// message), or an exit during the greeting.
    bool start();

    /// The exit steps: "gxis" started without waiting, then the program ends. Runs once.
    void exitProgram();

    mirta7FormT& window() { return *window_; }
    SpeechState& speechState() { return speechState_; }
    Speaker& speaker() { return *speaker_; }
    ReadingState& readingState() { return reading_; }
    const LabelTable& labelTable() const { return labelTable_; }

  private:
    void fail(const QString& message);
    /// The reading controller behind the read button, auto-read and the function keys.
    void attachReading();
    void runScript();

    AppOptions options_;
    AppEnvironment environment_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<TerminationSignal> termination_;
    LabelTable labelTable_;
    SpeechState speechState_;
    std::unique_ptr<QtProcessRunner> runner_;
    std::unique_ptr<Speaker> speaker_;
    WordStore wordStore_;
    SearchState search_;
    MemoFile memo_;
    ReadingState reading_;
    std::unique_ptr<KanaConverter> converter_;
    std::unique_ptr<ReadingController> readingController_;
    std::unique_ptr<mirta7FormT> window_;
    bool ended_ = false;
    bool failing_ = false;  ///< a fatal message is up; the program ends when it is closed
};

}  // namespace mirta7
