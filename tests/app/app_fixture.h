#pragma once
// A temporary home for one window test, and the window started in it with the fake speech engine.

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mirta7/app/application.h"

namespace mirta7::test {

/// Fresh XDG folders, an executable folder holding a converter stand-in, and the engine's log, all in
/// one temporary folder that the environment points at while the object lives.
class AppHome {
  public:
    AppHome();
    /// Ends the engines that still speak, so none outlives its test.
    ~AppHome();
    AppHome(const AppHome&) = delete;
    AppHome& operator=(const AppHome&) = delete;

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QString settingsFile() const { return path(QStringLiteral("config/mirta7/mirta7.ini")); }
    QString memoFile() const { return path(QStringLiteral("data/mirta7/mirtamemo.txt")); }
    std::filesystem::path exeDir() const { return path(QStringLiteral("bin")).toStdString(); }

    /// The engine runs so far, one JSON array of arguments each.
    QStringList engineLog() const;
    /// How many runs spoke exactly this text (the last argument).
    int timesSaid(const QString& text) const;
    /// The texts (last arguments) of the fake engines logging here that still run, by process id.
    /// A program that has ended has started all of its engines, so once this is empty its log is whole.
    QMap<qint64, QString> runningEngines() const;
    /// Waits until no fake engine logging here runs.
    bool waitForEngines() const;
    /// Stops the fake engines logging here that still run and waits until they are gone.
    bool endEngines() const;

  private:
    QTemporaryDir dir_;
};

/// The sample dictionary of these tests.
std::filesystem::path sampleDictionary();
/// The fake speech engine.
std::string fakeEngine();
/// The content of a file, or an empty array when it is missing.
QByteArray fileContent(const QString& file);
/// The object name of the widget with the keyboard focus, or "" when none has it.
QString focusName();

/// The application started in-process in an AppHome: ending it is recorded, not done, and message
/// boxes are recorded instead of shown.
class RunningApp {
  public:
    explicit RunningApp(AppOptions options = defaultOptions(),
                        std::vector<std::string> engines = {fakeEngine()}, std::filesystem::path exeDir = {});
    ~RunningApp();

    static AppOptions defaultOptions();

    Application& app() { return *app_; }
    mirta7FormT& window() { return app_->window(); }
    template <typename T>
    T* control(const char* name) {
        return window().findChild<T*>(QString::fromLatin1(name));
    }

    bool started = false;
    std::vector<int> endCodes;
    QStringList messages;

  private:
    std::unique_ptr<Application> app_;
};

}  // namespace mirta7::test
