/*
 * AppHome builds one temporary folder with config, data, runtime, cache and bin subfolders, points
 * the XDG variables and the engine log variable at it, and puts an empty shell script at
 * bin/yomitori. Fake engine runs append one line each to engine.log. engineLog and timesSaid read
 * that file back. runningEngines scans /proc for live processes of the fake engine whose
 * environment names this log, and endEngines sends each a SIGTERM before waiting for them to go.
 * RunningApp needs an AppHome to exist first: it starts an Application that records end codes and
 * message texts instead of acting on them.
 */
#include "app_fixture.h"

#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "mirta7/app/message_box.h"
#include "tests/support/wait.h"

namespace mirta7::test {

AppHome::AppHome() {
    for (const char* folder : {"config", "data", "runtime", "cache", "bin"}) QDir(dir_.path()).mkpath(folder);
    // The XDG base directory rules require the runtime folder to be reachable by its owner only,
    // mode 0700.
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // These variables are set for the whole process, so the application and the engines it starts
    // inherit them.
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("runtime")).toUtf8());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toUtf8());
    qputenv("FAKE_ESPEAK_LOG", path(QStringLiteral("engine.log")).toUtf8());
    // Unset so that a value left by another test in this process does not carry over.
    qunsetenv("FAKE_ESPEAK_MS");
    // A converter that runs and gives no reading: the glosses are not spoken, and nothing fails.
    QFile converter(path(QStringLiteral("bin/yomitori")));
    converter.open(QIODevice::WriteOnly);
    converter.write("#!/bin/sh\n");
    converter.close();
    // A script holding only a shebang line runs, prints nothing and exits with status 0; the owner
    // execute bit is what makes it runnable.
    converter.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

AppHome::~AppHome() {
    // Only a warning: a destructor cannot fail the test.
    if (!endEngines()) qWarning("fake engines of this test still run");
}

QStringList AppHome::engineLog() const {
    // SkipEmptyParts drops the empty piece after the final newline, so n logged runs give n
    // entries.
    return QString::fromUtf8(fileContent(path(QStringLiteral("engine.log")))).split('\n', Qt::SkipEmptyParts);
}

int AppHome::timesSaid(const QString& text) const {
    // For text hello the ending is "hello"], so a line whose last argument is "say hello" does not
    // count, because of the opening quote.
    const QString ending = QStringLiteral("\"%1\"]").arg(text);
    int count = 0;
    for (const QString& line : engineLog()) count += line.endsWith(ending) ? 1 : 0;
    return count;
}

namespace {

/// A /proc file of NUL-separated strings (a command line, an environment).
QList<QByteArray> procStrings(qint64 pid, const char* file) {
    QByteArray content = fileContent(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    // Without the chop, "a\0b\0" would split into a, b and a trailing empty entry.
    if (content.endsWith('\0')) content.chop(1);
    // Splitting an empty array would give one empty entry, so an unreadable or empty file gives an
    // empty list instead.
    return content.isEmpty() ? QList<QByteArray>() : content.split('\0');
}

}  // namespace

QMap<qint64, QString> AppHome::runningEngines() const {
    // The /proc exe link points at the resolved file, so the engine path is resolved through
    // symlinks before the two are compared.
    const QString engine = QFileInfo(QString::fromStdString(fakeEngine())).canonicalFilePath();
    const QByteArray logged = "FAKE_ESPEAK_LOG=" + path(QStringLiteral("engine.log")).toUtf8();
    QMap<qint64, QString> running;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Non-numeric entries such as self are skipped. A link that cannot be read, or belongs to
        // a process that has gone, yields a target that does not match.
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() != engine) continue;
        const QByteArray stat = fileContent(QStringLiteral("/proc/%1/stat").arg(pid));
        // The command name in stat may itself contain ')', so the state letter is found two
        // characters after the last one. A zombie has ended but has not been reaped, so it does
        // not count as running.
        if (stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z") continue;
        // Only engines whose environment holds this home's exact log entry count, so engines of
        // other homes are left alone.
        if (!procStrings(pid, "environ").contains(logged)) continue;
        const QList<QByteArray> arguments = procStrings(pid, "cmdline");
        // An empty command line, as of a process just exiting, gives an empty text.
        running.insert(pid, arguments.isEmpty() ? QString() : QString::fromUtf8(arguments.last()).trimmed());
    }
    return running;
}

bool AppHome::waitForEngines() const {
    return testing::waitUntil([this] { return runningEngines().isEmpty(); });
}

bool AppHome::endEngines() const {
    // The pids come from one scan. The result of kill is ignored, so a process that ends before
    // its signal arrives does no harm.
    for (const qint64 pid : runningEngines().keys()) ::kill(static_cast<pid_t>(pid), SIGTERM);
    return waitForEngines();
}

std::filesystem::path sampleDictionary() { return (qgetenv("APP_TEST_DATA") + "/sample.txt").toStdString(); }

std::string fakeEngine() { return qgetenv("FAKE_ESPEAK").toStdString(); }

QByteArray fileContent(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

AppOptions RunningApp::defaultOptions() {
    AppOptions options;
    options.dictionary = sampleDictionary();
    return options;
}

RunningApp::RunningApp(AppOptions options, std::vector<std::string> engines, std::filesystem::path exeDir) {
    if (exeDir.empty())
        exeDir = std::filesystem::path(qgetenv("XDG_CONFIG_HOME").toStdString()).parent_path() / "bin";
    // Installed before the Application exists, so message boxes raised during start are recorded
    // too.
    setMessageHook([this](const QString& text) { messages << text; });
    app_ = std::make_unique<Application>(std::move(options),
                                         AppEnvironment{std::move(exeDir), std::move(engines),
                                                        [this](int code) { endCodes.push_back(code); }});
    started = app_->start();
    if (started) {
        QApplication::setActiveWindow(&window());
        // A window that never becomes active only warns; tests that depend on focus will then fail
        // on their own.
        if (!QTest::qWaitForWindowActive(&window())) qWarning("the window did not become active");
    }
}

RunningApp::~RunningApp() {
    // The application goes first, while the hook and the members its lambdas capture through this
    // still exist.
    app_.reset();
    setMessageHook({});
}

}  // namespace mirta7::test
