// Reading the results aloud in the real window, with the fake speech engine and the real converter:
// auto-read after a search, the stop key in the middle of it, the function keys, and the actions that
// may come while a reading waits for the engine.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>

#include "app_fixture.h"

using namespace mirta7;
using namespace mirta7::test;

namespace {

/// One engine run from the log: its voice ("" when none was given) and the text it spoke, without the
/// line breaks around it.
struct Run {
    QString voice;
    QString text;
    bool operator==(const Run&) const = default;
};

const QString kStopLogged = QStringLiteral("SIGTERM");

/// The runs in the order they started. A run ended by a stop also logs a line of its own as it ends,
/// which may come after the next run has started; those are counted by stops().
QList<Run> engineRuns(const AppHome& home) {
    QList<Run> runs;
    for (const QString& line : home.engineLog()) {
        const QJsonArray args = QJsonDocument::fromJson(line.toUtf8()).array();
        if (args.first().toString() == kStopLogged) continue;
        const qsizetype v = args.toVariantList().indexOf(QStringLiteral("-v"));
        runs.append({v >= 0 ? args[v + 1].toString() : QString(), args.last().toString().trimmed()});
    }
    return runs;
}

int stops(const AppHome& home) { return home.engineLog().filter(kStopLogged).size(); }

QStringList texts(const QList<Run>& runs) {
    QStringList out;
    for (const Run& run : runs) out << run.text;
    return out;
}

/// The real converter in place of the fixture's stand-in, so glosses are transcribed.
bool installConverter(const AppHome& home) {
    QFile::remove(home.path(QStringLiteral("bin/yomitori")));
    return QFile::link(QStringLiteral(MIRTA7_YOMITORI), home.path(QStringLiteral("bin/yomitori")));
}

/// The window started in a home of its own, with the real converter.
struct ReadingApp {
    AppHome home;
    bool converterInstalled = installConverter(home);
    RunningApp run;

    bool ready() const { return converterInstalled && run.started; }
};

/// Runs the action once, from the event loop, as soon as the engine log satisfies the condition: a
/// user action that comes while the window waits for the engine.
class WhenLogged : public QObject {
  public:
    WhenLogged(const AppHome& home, std::function<bool(const QStringList&)> condition,
               std::function<void()> action)
        : home_(home), condition_(std::move(condition)), action_(std::move(action)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!condition_(texts(engineRuns(home_)))) return;
            timer_.stop();
            action_();
        });
        timer_.start(2);
    }

  private:
    const AppHome& home_;
    std::function<bool(const QStringList&)> condition_;
    std::function<void()> action_;
    QTimer timer_;
};

/// True once the text has been spoken after the greeting ("bonvenon ", which is also a headword).
std::function<bool(const QStringList&)> said(const QString& text) {
    return [text](const QStringList& spoken) { return spoken.mid(1).contains(text); };
}

const QStringList kHeadwords{"bonvena", "bonveni", "bonvenon", "bonvola", "bonvolu", "bonvoli"};
const QStringList kGlosses{"kan'geisareru", "kan'geisuru", "joukoso", "kouiaru", "douzo", "koui o mocu"};

/// Prefix search for "bonv": a page of the six entries above.
void searchBonv(RunningApp& run) {
    run.control<QCheckBox>("CheckZ")->setChecked(true);
    auto* box = run.control<QLineEdit>("Text2");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("bonv"));
    QTest::keyClick(box, Qt::Key_Return);
}

/// Every entry, headword with "eo" then its gloss transcribed, in page order.
QList<Run> entriesSpoken(const QStringList& headwords = kHeadwords, const QStringList& glosses = kGlosses) {
    QList<Run> runs;
    for (qsizetype i = 0; i < headwords.size(); ++i) {
        runs.append({QStringLiteral("eo"), headwords[i]});
        runs.append({QStringLiteral("eo"), glosses[i]});
    }
    return runs;
}

QPair<int, int> selection(RunningApp& run) {
    return {run.window().resultView().selectionStart(), run.window().resultView().selectionLength()};
}

}  // namespace

class ReadingWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { qunsetenv("FAKE_ESPEAK_MS"); }

    void searchReadsEveryEntryAloud();
    void f8StopsTheReadingWhereItWas();
    void f2AfterAStopDuringEntersReadingGoesOnFromThere();
    void functionKeysStepThroughTheLines();
    void spellDuringAReadingThenTheReadingGoesOn();
    void readButtonDuringAReadingCutsThePieceShort();
    void functionKeyDuringAReadingSpeaksItsLine();
    void newSearchDuringAReadingGoesOnInTheNewPage();
    void resultViewKeepsASelectionThatStartsBetweenCrAndLf();
    void exitDuringAReadingEndsAtOnce();
};

void ReadingWindowTest::searchReadsEveryEntryAloud() {
    ReadingApp app;
    QVERIFY(app.ready());
    searchBonv(app.run);
    // The greeting, then the page; Enter returns once the reading is over.
    QCOMPARE(engineRuns(app.home).mid(1), entriesSpoken());
    QCOMPARE(selection(app.run), qMakePair(0, 0));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
}

void ReadingWindowTest::f8StopsTheReadingWhereItWas() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    auto pressF8 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); };
    {
        WhenLogged stop(app.home, said(QStringLiteral("bonveni")), pressF8);
        searchBonv(app.run);
    }
    QCOMPARE(engineRuns(app.home).mid(1), entriesSpoken().mid(0, 3));
    QTRY_COMPARE(stops(app.home), 1);
    QCOMPARE(app.run.app().speechState().stopFlag, kStopped);
    // The caret stands at the start of the interrupted utterance, which begins with the line break
    // before its line.
    const std::u16string page = app.run.window().resultView().text();
    const int secondLine = static_cast<int>(page.find(u"\r\nbonveni:")) + 1;
    QCOMPARE(selection(app.run), qMakePair(secondLine, 0));

    // The read button goes on from there; F8 again, and F2 reads the line it interrupted.
    {
        WhenLogged stop(app.home, said(QStringLiteral("bonvenon")), pressF8);
        QTest::mouseClick(app.run.control<QPushButton>("yomiage"), Qt::LeftButton);
    }
    const int thirdLine = static_cast<int>(page.find(u"\r\nbonvenon:")) + 1;
    QCOMPARE(selection(app.run), qMakePair(thirdLine, 0));
    QCOMPARE(app.run.app().readingState().downPos, thirdLine);
    QCOMPARE(app.run.app().readingState().upPos, thirdLine);
    qunsetenv("FAKE_ESPEAK_MS");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(texts(engineRuns(app.home)).mid(4),
             (QStringList{"bonveni", "kan'geisuru", "bonvenon", "bonvenon", "joukoso"}));
    QTRY_COMPARE(stops(app.home), 2);
}

// Enter's own last step puts the line reader at the top; a stop made during its reading keeps its place
// all the same, as after the OK button.
void ReadingWindowTest::f2AfterAStopDuringEntersReadingGoesOnFromThere() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    {
        WhenLogged stop(app.home, said(QStringLiteral("bonveni")),
                        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); });
        searchBonv(app.run);
    }
    qunsetenv("FAKE_ESPEAK_MS");
    const std::u16string page = app.run.window().resultView().text();
    const int secondLine = static_cast<int>(page.find(u"\r\nbonveni:")) + 1;
    QCOMPARE(app.run.app().readingState().downPos, secondLine);
    QCOMPARE(app.run.app().readingState().upPos, secondLine);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(texts(engineRuns(app.home)).mid(4), (QStringList{"bonveni", "kan'geisuru"}));

    // No stop: F2 in the middle of Enter's reading moved the line reader, and Enter puts it at the top.
    qputenv("FAKE_ESPEAK_MS", "100");
    {
        WhenLogged f2(
            app.home, [](const QStringList& spoken) { return spoken.count("bonvena") == 2; },
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); });
        app.run.control<QLineEdit>("Text2")->setFocus();
        QTest::keyClick(app.run.control<QLineEdit>("Text2"), Qt::Key_Return);
    }
    qunsetenv("FAKE_ESPEAK_MS");
    QCOMPARE(texts(engineRuns(app.home)).count("bonvoli"), 1);  // the reading went to its end
    QCOMPARE(app.run.app().readingState().downPos, 0);
    QCOMPARE(app.run.app().readingState().upPos, 0);
}

void ReadingWindowTest::functionKeysStepThroughTheLines() {
    ReadingApp app;
    QVERIFY(app.ready());
    app.run.control<QCheckBox>("jidouchk")->setChecked(false);
    searchBonv(app.run);
    QCOMPARE(engineRuns(app.home).size(), 1);  // no auto-read: the greeting only
    const std::u16string page = app.run.window().resultView().text();
    const int line2 = static_cast<int>(page.find(u"bonveni:"));
    const int line3 = static_cast<int>(page.find(u"bonvenon:"));

    QWidget* text1 = QApplication::focusWidget();
    QTest::keyClick(text1, Qt::Key_F2);
    QCOMPARE(selection(app.run), qMakePair(0, line2));
    QTest::keyClick(text1, Qt::Key_F2);
    QCOMPARE(selection(app.run), qMakePair(line2, line3 - line2));
    QTest::keyClick(text1, Qt::Key_F5);
    QCOMPARE(app.run.app().readingState().downPos, static_cast<int>(page.find(u"bonvola:")));
    QTest::keyClick(text1, Qt::Key_F3);
    QCOMPARE(selection(app.run), qMakePair(line2, line3 - line2));
    QTest::keyClick(text1, Qt::Key_F6);
    QTest::keyClick(text1, Qt::Key_F6);
    // The last is said without waiting for it.
    QTRY_COMPARE(texts(engineRuns(app.home)).mid(1),
                 (QStringList{"bonvena", "kan'geisareru", "bonveni", "kan'geisuru", "bonvenon", "bonveni",
                              "kan'geisuru", "bonvena", "sentoo desu."}));
    QCOMPARE(selection(app.run), qMakePair(0, line2));
    QCOMPARE(app.run.app().speechState().spellWord, u"bonvena");
}

void ReadingWindowTest::spellDuringAReadingThenTheReadingGoesOn() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    WhenLogged spell(app.home, said(QStringLiteral("kan'geisareru")), [&] {
        qunsetenv("FAKE_ESPEAK_MS");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    });
    searchBonv(app.run);
    QList<Run> expected = entriesSpoken();
    expected.insert(2, {QStringLiteral("eo"), QStringLiteral("bonvena")});
    expected.insert(3, {QStringLiteral("en"), QStringLiteral(",    b,    o,    n,    v,    e,    n,    a")});
    QCOMPARE(engineRuns(app.home).mid(1), expected);
    QTRY_COMPARE(stops(app.home), 1);  // the gloss was cut off
}

void ReadingWindowTest::readButtonDuringAReadingCutsThePieceShort() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    WhenLogged again(app.home, said(QStringLiteral("bonvena")), [&] {
        qunsetenv("FAKE_ESPEAK_MS");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    });
    searchBonv(app.run);
    QCOMPARE(engineRuns(app.home).mid(1), entriesSpoken());
    QTRY_COMPARE(stops(app.home), 1);  // the first headword was cut off
}

void ReadingWindowTest::functionKeyDuringAReadingSpeaksItsLine() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    WhenLogged f5(app.home, said(QStringLiteral("kan'geisareru")), [&] {
        qunsetenv("FAKE_ESPEAK_MS");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    });
    searchBonv(app.run);
    // The headword of the first line in the middle; the reading waits for it, then goes on.
    QList<Run> expected = entriesSpoken();
    expected.insert(2, {QStringLiteral("eo"), QStringLiteral("bonvena")});
    QCOMPARE(engineRuns(app.home).mid(1), expected);
    QCOMPARE(stops(app.home), 0);
}

void ReadingWindowTest::newSearchDuringAReadingGoesOnInTheNewPage() {
    ReadingApp app;
    QVERIFY(app.ready());
    qputenv("FAKE_ESPEAK_MS", "300");
    WhenLogged search(app.home, said(QStringLiteral("bonvena")), [&] {
        qunsetenv("FAKE_ESPEAK_MS");
        auto* box = app.run.control<QLineEdit>("Text2");
        box->setText(QStringLiteral("domo"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    searchBonv(app.run);
    // The new page's auto-read finds a reading under way: it only cuts the piece short. The running
    // reading finishes its line and goes on in the new page from where it was: past its end already.
    QCOMPARE(texts(engineRuns(app.home)).mid(1), (QStringList{"bonvena", "kan'geisareru"}));
    QTRY_COMPARE(stops(app.home), 1);
    QCOMPARE(app.run.window().resultView().text(), u"domo:家, いえ\r\n");
    QCOMPARE(selection(app.run), qMakePair(0, 0));
}

void ReadingWindowTest::resultViewKeepsASelectionThatStartsBetweenCrAndLf() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    ResultView& view = run.window().resultView();
    // The mixed loop's utterances begin with the LF of the line before; the stop reads that start back.
    view.setText(u"a:1\r\nb:2\r\n");
    view.select(4, 5);
    QCOMPARE(selection(run), qMakePair(4, 5));
    view.setCaret(4);
    QCOMPARE(selection(run), qMakePair(4, 0));
    // Once the user moves the caret, the box's own place counts (a line start here).
    auto* text1 = run.control<QPlainTextEdit>("Text1");
    QTextCursor cursor = text1->textCursor();
    cursor.setPosition(4);
    text1->setTextCursor(cursor);
    QCOMPARE(selection(run), qMakePair(5, 0));
    view.setText(u"c:3\r\n");
    QCOMPARE(selection(run), qMakePair(0, 0));
}

void ReadingWindowTest::exitDuringAReadingEndsAtOnce() {
    AppHome home;
    QVERIFY(installConverter(home));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRTA7_ESPEAK"), QString::fromStdString(fakeEngine()));
    // Each run speaks until it is stopped: a program that waits for the reading never ends.
    environment.insert(QStringLiteral("FAKE_ESPEAK_MS"), QStringLiteral("3600000"));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(qgetenv("MIRTA7_BINARY")),
                  {QStringLiteral("--dictionary"), QString::fromStdString(sampleDictionary().string()),
                   QStringLiteral("--type"), QStringLiteral("bona")});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(texts(engineRuns(home)).contains(QStringLiteral("bona")), 20000);
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    QTRY_COMPARE(texts(engineRuns(home)).last(), QStringLiteral("gxis"));
    QCOMPARE(texts(engineRuns(home)).count(QStringLiteral("gxis")), 1);
    // The program ended while the reading's engine still spoke (how fast: the window benchmark).
    QVERIFY(home.runningEngines().values().contains(QStringLiteral("bona")));
}

QTEST_MAIN(ReadingWindowTest)
#include "reading_window_test.moc"
