#include "app_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "mirta7/app/message_box.h"

namespace mirta7::test {

AppHome::AppHome() {
    for (const char* folder : {"config", "data", "runtime", "cache", "bin"}) QDir(dir_.path()).mkpath(folder);
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("runtime")).toUtf8());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toUtf8());
    qputenv("FAKE_ESPEAK_LOG", path(QStringLiteral("engine.log")).toUtf8());
    qunsetenv("FAKE_ESPEAK_MS");
    // A converter that runs and gives no reading: the glosses are not spoken, and nothing fails.
    QFile converter(path(QStringLiteral("bin/yomitori")));
    converter.open(QIODevice::WriteOnly);
    converter.write("#!/bin/sh\n");
    converter.close();
    converter.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QStringList AppHome::engineLog() const {
    return QString::fromUtf8(fileContent(path(QStringLiteral("engine.log")))).split('\n', Qt::SkipEmptyParts);
}

int AppHome::timesSaid(const QString& text) const {
    const QString ending = QStringLiteral("\"%1\"]").arg(text);
    int count = 0;
    for (const QString& line : engineLog()) count += line.endsWith(ending) ? 1 : 0;
    return count;
}

std::filesystem::path sampleDictionary() { return (qgetenv("APP_TEST_DATA") + "/sample.txt").toStdString(); }

std::string fakeEngine() { return qgetenv("FAKE_ESPEAK").toStdString(); }

QByteArray fileContent(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

AppOptions RunningApp::defaultOptions() {
    AppOptions options;
    options.dictionary = sampleDictionary();
    return options;
}

RunningApp::RunningApp(AppOptions options, std::vector<std::string> engines, std::filesystem::path exeDir) {
    if (exeDir.empty())
        exeDir = std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()).parent_path() / "bin";
    setMessageHook([this](const QString& text) { messages << text; });
    app_ = std::make_unique<Application>(std::move(options),
                                         AppEnvironment{std::move(exeDir), std::move(engines),
                                                        [this](int code) { endCodes.push_back(code); }});
    started = app_->start();
    if (started) {
        QApplication::setActiveWindow(&window());
        if (!QTest::qWaitForWindowActive(&window())) qWarning("the window did not become active");
    }
}

RunningApp::~RunningApp() {
    app_.reset();
    setMessageHook({});
}

}  // namespace mirta7::test
