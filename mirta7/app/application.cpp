/*
 * Builds and starts the program: parseOptions reads the command line, then Application::start
 * takes the single-copy lock, wires the termination signal, reads the settings, creates the
 * process runner, speaker and window, loads the dictionary, finds the speech engine and attaches
 * the reading controller before showing the window and greeting. The program's own endings go
 * through environment_.endProgram, reached from exitProgram, from fail, or for a second copy.
 * ended_ lets these run once, and failing_ lets a termination during a fatal message end at once.
 * A scripted run starts from a zero-delay timer once the event loop turns.
 */
#include "mirta7/app/application.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "mirta7/adapters/posix/exchange_folder.h"
#include "mirta7/adapters/posix/locate_speech.h"
#include "mirta7/adapters/posix/yomitori_converter.h"
#include "mirta7/adapters/qt/qt_process_runner.h"
#include "mirta7/app/app_paths.h"
#include "mirta7/app/message_box.h"
#include "mirta7/app/settings.h"
#include "mirta7/app/single_instance.h"
#include "mirta7/app/termination_signal.h"
#include "mirta7/dictionary/dictionary_location.h"
#include "mirta7/dictionary/load_dictionary.h"
#include "mirta7/reading/reading_controller.h"
#include "mirta7/speech/voices.h"

namespace mirta7 {
AppOptions parseOptions(const QStringList& arguments) {
    AppOptions options;
    // Each option takes the next argument as its value; a trailing name with no value is never
    // read. Example: prog --type abc x sets typed to abc and never looks at x.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--dictionary"))
            options.dictionary = std::filesystem::path(value.toStdString());
        else if (name == QLatin1String("--type"))
            options.typed = value;
        else if (name == QLatin1String("--screenshot"))
            options.screenshot = value;
        else if (name == QLatin1String("--exit-by"))
            options.exitBy = value;
        else
            continue;
        // Skips the value so it is not read as a name; unknown names advance by one only.
        ++i;
    }
    return options;
}

AppEnvironment realEnvironment(std::filesystem::path exeDir) {
    return {std::move(exeDir), espeakCandidates(), [](int exitCode) {
                // Flushed first, since _Exit skips the stdio flushing that exit would do.
                std::fflush(nullptr);
                // Ending here, inside whatever handler or wait is running, keeps any later event from
                // running: the farewell is the last thing the program does.
                std::_Exit(exitCode);
            }};
}

Application::Application(AppOptions options, AppEnvironment environment)
    : options_(std::move(options)), environment_(std::move(environment)), memo_(memoFilePath()) {}

Application::~Application() = default;

bool Application::start() {
    instance_ = std::make_unique<SingleInstance>(lockDirectory());
    // A second copy ends with 0 before any window or engine exists; the false return covers an
    // endProgram that does return.
    if (!instance_->acquired()) {
        ended_ = true;
        environment_.endProgram(0);
        return false;
    }
    termination_ = std::make_unique<TerminationSignal>();
    QObject::connect(termination_.get(), &TerminationSignal::terminated, [this] {
        // A fatal message waits for OK; a termination meanwhile must not wait for it.
        if (failing_) {
            environment_.endProgram(1);
            return;
        }
        exitProgram();
    });

    initLabelTable(labelTable_);

    const std::filesystem::path settingsFile = settingsFilePath();
    const StoredSettings stored = readStoredSettings(settingsFile);
    speechState_.speechRate = stored.speechRate;
    speechState_.speechPitch = stored.speechPitch;
    runner_ = std::make_unique<QtProcessRunner>();
    speaker_ = std::make_unique<Speaker>(*runner_, speechState_);
    // A speech engine that cannot be started is handled like any other fatal error, through fail.
    speaker_->setStartFailureHandler(
        [this](const std::string& error) { fail(QString::fromStdString(error)); });
    window_ = std::make_unique<mirta7FormT>(WindowServices{*speaker_, wordStore_, search_, memo_, reading_,
                                                           settingsFile, [this] { exitProgram(); }});
    window_->setStoredAutoRead(stored.autoRead);

    const std::string appDir = environment_.exeDir.string() + "/";

    // Dictionary messages are shown one by one, and start-up goes on after them.
    LoadResult loaded = loadDictionary(findDictionary(options_.dictionary, environment_.exeDir));
    wordStore_ = std::move(loaded.store);
    for (const std::u16string& message : loaded.messages)
        showMessage(window_.get(), QString::fromStdU16String(message));

    window_->showTitle();

    // An empty string means the engine was found; otherwise it names what is missing and start
    // ends through fail.
    if (const std::string missing = locateSpeech(speechState_, appDir, environment_.engineCandidates);
        !missing.empty()) {
        fail(QString::fromStdString(missing));
        return false;
    }
    attachReading();

    // The window comes first, ready for keys; the greeting is said while it already takes them (a key
    // typed meanwhile lands in the search box, F8 stops the greeting). An engine that hangs on it is
    // ended after a few seconds.
    window_->show();
    window_->activateWindow();
    window_->findChild<QLineEdit*>(QStringLiteral("Text2"))->setFocus(Qt::ActiveWindowFocusReason);
    speaker_->greet();
    // ended_ may have been set while greet ran, and then nothing further is scheduled.
    if (ended_) return false;
    if (!options_.typed.isEmpty() || !options_.screenshot.isEmpty() || !options_.exitBy.isEmpty())
        QTimer::singleShot(0, window_.get(), [this] { runScript(); });
    return true;
}

void Application::attachReading() {
    // Without the converter the glosses go unspoken: the user is told why, once for each new reason.
    converter_ = std::make_unique<YomitoriConverter>(
        *runner_, speechState_.converterPath, exchangeFolder(), [this](const std::string& reason) {
            showMessage(window_.get(),
                        QStringLiteral("読みがなに変換できませんでした。訳語は読み上げません。\n%1")
                            .arg(QString::fromStdString(reason)));
        });
    readingController_ = std::make_unique<ReadingController>(window_->resultView(), *speaker_, *converter_,
                                                             labelTable_, reading_);
    // The hooks capture this; readingController_ is created just above, before the window can call
    // them.
    window_->setReadingHooks({[this] { readingController_->readAloud(); },
                              [this] { readingController_->ReadDown(); },
                              [this] { readingController_->ReadUp(); }});
    QObject::connect(window_.get(), &mirta7FormT::pageShown, window_.get(), [this] {
        if (window_->autoRead()) readingController_->readAloud();
    });
}

void Application::exitProgram() {
    // A second call, such as the exit button after a signal, returns here, so "gxis" is said at
    // most once.
    if (ended_) return;
    ended_ = true;
    speaker_->sayFixed(u"gxis", kEsperantoVoice);
    // The converter's time limit goes with the program; the utterance in progress finishes on its own.
    runner_->endConverters();
    // Released before endProgram, since with the real environment no destructor runs afterwards.
    instance_->release();
    environment_.endProgram(0);
}

void Application::fail(const QString& message) {
    if (ended_) return;
    ended_ = true;
    // Set before the message so a termination arriving while it waits ends at once with 1.
    failing_ = true;
    showMessage(window_.get(), message);
    if (runner_) runner_->endConverters();
    instance_->release();
    environment_.endProgram(1);
}

void Application::runScript() {
    auto* searchBox = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    if (!options_.typed.isEmpty()) {
        searchBox->setText(options_.typed);
        // A real key event, rather than a direct call, lets the box's own Enter handling run the
        // search.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(searchBox, &enter);
    }
    // A failed screenshot is reported on stderr but does not stop the script.
    if (!options_.screenshot.isEmpty() && !window_->saveScreenshot(options_.screenshot))
        std::fprintf(stderr, "mirta7: cannot write %s\n", qPrintable(options_.screenshot));
    // Any other exit-by value leaves the program running.
    if (options_.exitBy == QLatin1String("button"))
        window_->findChild<QPushButton*>(QStringLiteral("Commandx"))->click();
    else if (options_.exitBy == QLatin1String("close"))
        window_->close();
}

}  // namespace mirta7
