// What the window keeps on disk (settings, memo) and how start-up meets missing or busy resources.

#include <sys/mount.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>
#include <csignal>
#include <functional>

#include "app_fixture.h"
#include "mirta7/app/message_box.h"

using namespace mirta7;
using namespace mirta7::test;

/// Receives what the editor item asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Every URL given to open, in call order.
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

class WindowFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void settingsMenusWriteAtOnceAndSurviveARestart();
    void checkBoxWritesEachTime();
    void settingThatCannotBeSavedIsTold();
    void memoAcrossTwoRuns();
    void memoThatCannotBeWritten();
    void editorOpensTheMemo();
    void missingDictionaryIsToldAndTolerated();
    void missingEngineOrConverterEndsTheProgram();
    void terminationDuringAFatalMessageEndsAtOnce();
    void converterThatCannotRunIsToldOnce();
    void secondCopyEndsSilently();
    void lockFolderThatIsNotOursSendsTheLockToTheNextPlace();
};

namespace {

// Finds a menu action by its object name and fires it as a menu choice would. QVERIFY2 here
// returns only from this helper, so the calling test goes on and fails at its own later checks.
void trigger(RunningApp& run, const char* action) {
    QAction* item = run.window().findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY2(item != nullptr, action);
    item->trigger();
}

// Presses Return in the box itself, so the search goes through the box's own key handling.
void search(RunningApp& run, const QString& text) {
    run.control<QLineEdit>("Text2")->setText(text);
    QTest::keyClick(run.control<QLineEdit>("Text2"), Qt::Key_Return);
}

}  // namespace

void WindowFilesTest::settingsMenusWriteAtOnceAndSurviveARestart() {
    AppHome home;
    {
        RunningApp run;
        QVERIFY(run.started);
        QCOMPARE(run.window().windowTitle(), QStringLiteral("MIRTA7 (Ver.2.1)    speed=175  pitch=50"));
        QVERIFY(run.control<QCheckBox>("jidouchk")->isChecked());
        QVERIFY(!run.control<QCheckBox>("CheckZ")->isChecked());
        QVERIFY(!QFile::exists(home.settingsFile()));  // nothing is written before a choice

        trigger(run, "hayasa_6");
        // The choice is written at once, and only the key that was chosen is written; no defaults
        // go in for untouched keys.
        QCOMPARE(fileContent(home.settingsFile()), QByteArray("[MIRTA7]\nspeed=180\n"));
        QCOMPARE(run.window().windowTitle(), QStringLiteral("MIRTA7 (Ver.2.1)    speed=180  pitch=50"));
        QVERIFY(run.app().speechState().speechRate == u"180");
        trigger(run, "pitchm_4");
        QVERIFY(run.window().windowTitle().endsWith(QStringLiteral("speed=180  pitch=90")));
        trigger(run, "setteiMJ_0");
        QVERIFY(!run.control<QCheckBox>("jidouchk")->isChecked());
        // Keys keep the order in which they were first chosen.
        QCOMPARE(fileContent(home.settingsFile()), QByteArray("[MIRTA7]\nspeed=180\npitch=90\nyomu=0\n"));

        // With the file gone, choosing the state the box already has must not write anything,
        // while a real change writes only its own key.
        QFile::remove(home.settingsFile());
        trigger(run, "setteiMJ_0");  // the box does not change: nothing is written
        QVERIFY(!QFile::exists(home.settingsFile()));
        trigger(run, "setteiMJ_1");
        QCOMPARE(fileContent(home.settingsFile()), QByteArray("[MIRTA7]\nyomu=1\n"));
        // Sets the three choices back, so the restart below must read speed 180, pitch 90 and
        // auto-read off.
        trigger(run, "hayasa_6");
        trigger(run, "pitchm_4");
        trigger(run, "setteiMJ_0");
    }
    // The first run ended with its block. A copy started while it still ran would end at once, as
    // secondCopyEndsSilently shows.
    RunningApp restarted;
    QVERIFY(restarted.started);
    QCOMPARE(restarted.window().windowTitle(), QStringLiteral("MIRTA7 (Ver.2.1)    speed=180  pitch=90"));
    QVERIFY(!restarted.control<QCheckBox>("jidouchk")->isChecked());
    // The new values reach the engine: the greeting of the second run is still the fixed phrase.
    QCOMPARE(home.timesSaid(QStringLiteral("bonvenon ")), 2);
}

// A click on the box writes every time, because each click really changes its state.
void WindowFilesTest::checkBoxWritesEachTime() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* box = run.control<QCheckBox>("jidouchk");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(fileContent(home.settingsFile()).contains("yomu=0"));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(fileContent(home.settingsFile()).contains("yomu=1"));
}

void WindowFilesTest::settingThatCannotBeSavedIsTold() {
    AppHome home;
    QFile settings(home.settingsFile());
    QDir().mkpath(QFileInfo(home.settingsFile()).path());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[MIRTA7]\nspeed=140\n");
    settings.close();
    // The file is made read-only, so the write that follows the menu choice fails.
    settings.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    RunningApp run;
    QVERIFY(run.started);
    trigger(run, "hayasa_6");
    // Exactly one message, and it names the settings file.
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.front().contains(QStringLiteral("mirta7.ini")));
    // The choice holds for this run all the same; the file is as the user left it.
    QVERIFY(run.window().windowTitle().contains(QStringLiteral("speed=180")));
    QCOMPARE(fileContent(home.settingsFile()), QByteArray("[MIRTA7]\nspeed=140\n"));
    // Write permission is given back so that the file can be removed along with the rest of the
    // home.
    settings.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void WindowFilesTest::memoAcrossTwoRuns() {
    AppHome home;
    {
        RunningApp run;
        QVERIFY(run.started);
        trigger(run, "hozonM");  // an empty box: nothing written, nothing said
        QVERIFY(!QFile::exists(home.memoFile()));
        QCOMPARE(home.timesSaid(QStringLiteral("hozon simasita.")), 0);

        search(run, QStringLiteral("bona"));
        trigger(run, "hozonM");
        // The next search's auto-read silences any engine still speaking, the confirmation included.
        QTRY_COMPARE(home.timesSaid(QStringLiteral("hozon simasita.")), 1);
        // A search that finds nothing still makes a page, and that page is saved too. Each save
        // appends the page with CRLF line ends and then one empty line.
        search(run, QStringLiteral("nenio"));
        trigger(run, "hozonM");
        QCOMPARE(QString::fromUtf8(fileContent(home.memoFile())),
                 QStringLiteral("bona:良い, よい\r\n\r\n見つかりません\r\n\r\n"));
        QTRY_COMPARE(home.timesSaid(QStringLiteral("hozon simasita.")), 2);
    }
    // The second run's first save leaves only its own page, so the memo does not carry over
    // between runs.
    RunningApp second;
    QVERIFY(second.started);
    search(second, QStringLiteral("domo"));
    trigger(second, "hozonM");
    QCOMPARE(QString::fromUtf8(fileContent(home.memoFile())), QStringLiteral("domo:家, いえ\r\n\r\n"));
}

void WindowFilesTest::memoThatCannotBeWritten() {
    AppHome home;
    // The folder is removed and an empty file takes its place, so the memo cannot be created
    // there.
    QDir(home.path(QStringLiteral("data"))).rmdir(QStringLiteral("mirta7"));
    QFile blocker(home.path(QStringLiteral("data/mirta7")));  // a file where the memo's folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RunningApp run;
    QVERIFY(run.started);
    search(run, QStringLiteral("bona"));
    // Every utterance is seen as it starts, inside the handler, so none can come after the check.
    QStringList started;
    // The observer is set after the search, so the search's own auto-read is not counted.
    run.app().speaker().setUtteranceObserver(
        [&](const Utterance& u) { started << QString::fromStdU16String(u.text); });
    trigger(run, "hozonM");
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.front().contains(QStringLiteral("mirtamemo.txt")));
    // No utterance at all: a save that fails speaks no confirmation.
    QCOMPARE(started, QStringList{});
}

void WindowFilesTest::editorOpensTheMemo() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    UrlCatcher catcher;
    // Sends file URLs to the catcher instead of the desktop, so no editor starts. The handler is
    // unset straight after so it cannot outlive the catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    trigger(run, "editerM");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one open, and it is for the memo file's path.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(home.memoFile())});
}

void WindowFilesTest::missingDictionaryIsToldAndTolerated() {
    AppHome home;
    AppOptions options;
    // The dictionary's folder does not exist either.
    options.dictionary = home.path(QStringLiteral("nowhere/mirta7dic.txt")).toStdString();
    RunningApp run(options);
    QVERIFY(run.started);
    // The missing dictionary gets one message, but nothing ends the program: the greeting is still
    // said and a search just finds nothing.
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.endCodes.empty());
    QCOMPARE(home.timesSaid(QStringLiteral("bonvenon ")), 1);
    search(run, QStringLiteral("bona"));
    QCOMPARE(run.window().resultView().text(), std::u16string(u"見つかりません\r\n"));
}

void WindowFilesTest::missingEngineOrConverterEndsTheProgram() {
    struct Case {
        const char* name;
        bool engine, converter;
    } const cases[] = {{"no engine", false, true}, {"no converter", true, false}};
    for (const Case& c : cases) {
        qInfo("%s", c.name);
        AppHome home;
        // The converter is removed before start, so start-up finds it missing.
        if (!c.converter) QFile::remove(home.path(QStringLiteral("bin/yomitori")));
        // The braces give the engine path; the "missing" folder does not exist.
        RunningApp run(
            RunningApp::defaultOptions(),
            {c.engine ? fakeEngine() : home.path(QStringLiteral("missing/espeak-ng")).toStdString()});
        QVERIFY(!run.started);
        QCOMPARE(run.messages.size(), 1);
        // When the engine is present, the converter is the missing part, so the message must name
        // yomitori; otherwise it must name espeak-ng.
        QVERIFY(run.messages.front().contains(c.engine ? QStringLiteral("yomitori")
                                                       : QStringLiteral("espeak-ng")));
        // One end request, with code 1.
        QCOMPARE(run.endCodes, std::vector<int>{1});
        QVERIFY(home.engineLog().isEmpty());  // no greeting, no farewell
    }
}

void WindowFilesTest::terminationDuringAFatalMessageEndsAtOnce() {
    AppHome home;
    QFile::remove(home.path(QStringLiteral("bin/yomitori")));
    std::vector<int> endCodes;
    std::vector<int> endedWhileShown;
    // The session ends while the message about the missing converter waits for OK.
    setMessageHook([&](const QString&) {
        std::raise(SIGTERM);
        QDeadlineTimer deadline(5000);
        while (endCodes.empty() && !deadline.hasExpired()) QCoreApplication::processEvents();
        // Keeps what had ended before the hook returned, so the check below proves the end came
        // during the message and not after it.
        endedWhileShown = endCodes;
    });
    {
        // Application is built directly so that its end callback writes into this test's endCodes,
        // which the hook reads.
        Application app(RunningApp::defaultOptions(),
                        {home.exeDir(), {fakeEngine()}, [&](int code) { endCodes.push_back(code); }});
        QVERIFY(!app.start());
    }
    // Clears the hook before endCodes and endedWhileShown, which it captures by reference, go out
    // of scope.
    setMessageHook({});
    QCOMPARE(endedWhileShown, std::vector<int>{1});
    QVERIFY(home.engineLog().isEmpty());
}

void WindowFilesTest::converterThatCannotRunIsToldOnce() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    // The converter is removed only after start, so start-up succeeds and the failure first shows
    // at a search.
    QFile::remove(home.path(QStringLiteral("bin/yomitori")));
    search(run, QStringLiteral("bona"));
    // The second search must not report the same failure again.
    search(run, QStringLiteral("bona"));
    QCOMPARE(run.messages.size(), 1);
    QVERIFY(run.messages.front().contains(QStringLiteral("yomitori")));
    // The headwords are read all the same.
    QCOMPARE(home.timesSaid(QStringLiteral("bona")), 2);
    QVERIFY(run.endCodes.empty());
}

void WindowFilesTest::secondCopyEndsSilently() {
    AppHome home;
    RunningApp first;
    QVERIFY(first.started);
    // Same home while the first copy still runs, so the second copy meets the first one's lock.
    RunningApp second;
    QVERIFY(!second.started);
    QCOMPARE(second.endCodes, std::vector<int>{0});
    QVERIFY(second.messages.isEmpty());
    QCOMPARE(home.engineLog().size(), 1);  // only the first copy's greeting
    QVERIFY(first.endCodes.empty());
}

void WindowFilesTest::lockFolderThatIsNotOursSendsTheLockToTheNextPlace() {
    struct Case {
        const char* name;
        std::function<bool(const QString& folder)> plant;  ///< false: this machine cannot make the case
    } const cases[] = {
        {"a plain file",
         [](const QString& folder) {
             // Opening for writing creates an empty file where the folder should be.
             QFile file(folder);
             return file.open(QIODevice::WriteOnly);
         }},
        {"a link to another folder",
         [](const QString& folder) { return QFile::link(QStringLiteral("../data"), folder); }},
        {"another user's folder",
         [](const QString& folder) {
             // Only root can give a folder away; 65534 is the unprivileged "nobody".
             return QDir().mkpath(folder) && ::geteuid() == 0 &&
                    ::chown(folder.toLocal8Bit().constData(), 65534, 65534) == 0;
         }},
        {"a private folder that takes no file",
         [](const QString& folder) {
             // A read-only filesystem: root cannot write there either. Mounting needs root.
             return QDir().mkpath(folder) && ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs",
                                                     MS_RDONLY, "mode=0700,size=64k") == 0;
         }},
    };
    // Names of the cases this machine could not set up; the others are still run.
    QStringList skipped;
    for (const Case& c : cases) {
        qInfo("%s", c.name);
        AppHome home;
        const QString folder = home.path(QStringLiteral("runtime/mirta7"));
        // Gone before the home is, whatever the case ends with.
        const struct Unmount {
            QByteArray at;
            // MNT_DETACH unmounts even a busy mount. Where nothing was mounted the call simply
            // fails, and its result is ignored.
            ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
        } unmount{folder.toLocal8Bit()};
        if (!c.plant(folder)) {
            skipped << QString::fromLatin1(c.name);
            continue;
        }
        RunningApp first;
        QVERIFY(first.started);
        // Because the runtime folder was refused, the lock was made under cache instead.
        QVERIFY(QFile::exists(home.path(QStringLiteral("cache/mirta7/mirta7.lock"))));
        RunningApp second;
        QVERIFY(!second.started);
        // The second copy looks in the same fallback place, finds the lock and ends with 0.
        QCOMPARE(second.endCodes, std::vector<int>{0});
    }
    // The skip comes only after every case has run, so the cases that could be set up are still
    // checked.
    if (!skipped.isEmpty())
        QSKIP(qPrintable(QStringLiteral("not tried (needs root): ") + skipped.join(", ")));
}

QTEST_MAIN(WindowFilesTest)
#include "window_files_test.moc"
