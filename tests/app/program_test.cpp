// The real program, started as its own process: the ways it ends, a second copy, and a scripted search.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "app_fixture.h"

using namespace mirta7::test;

class ProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void farewellOnceWhicheverWayTheWindowCloses();
    void terminationDuringTheGreetingEndsAtOnce();
    void secondCopyLeavesNoTraceAndFirstRunsOn();
    void commandLineSearchNeedsNoDisplay();
};

namespace {

/// mirta7 in the AppHome's environment, the real engine replaced by the fake one.
std::unique_ptr<QProcess> startProgram(const QStringList& arguments, const QString& engineMs = QString()) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRTA7_ESPEAK"), QString::fromStdString(fakeEngine()));
    if (!engineMs.isEmpty()) environment.insert(QStringLiteral("FAKE_ESPEAK_MS"), engineMs);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(
        QString::fromLocal8Bit(qgetenv("MIRTA7_BINARY")),
        QStringList{QStringLiteral("--dictionary"), QString::fromStdString(sampleDictionary().string())} +
            arguments);
    return process;
}

/// Waits for the end; a program that has ended already counts (waitForFinished alone says false then).
bool ended(QProcess& process) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(20000);
}

}  // namespace

void ProgramTest::farewellOnceWhicheverWayTheWindowCloses() {
    struct Case {
        const char* name;
        QStringList arguments;
        bool terminate;
    } const cases[] = {
        {"exit button", {"--type", "bona", "--exit-by", "button"}, false},
        {"close box", {"--exit-by", "close"}, false},
        {"window's end (SIGTERM)", {}, true},
    };
    for (const Case& c : cases) {
        qInfo("%s", c.name);
        AppHome home;
        auto program = startProgram(c.arguments);
        QVERIFY(program->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(home.timesSaid(QStringLiteral("bonvenon ")), 1, 20000);
        if (c.terminate) {
            QTest::qWait(300);
            program->terminate();
        }
        QVERIFY(ended(*program));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QTRY_COMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
        QTest::qWait(300);  // nothing is said after the farewell
        QCOMPARE(home.engineLog().last(), QStringLiteral(R"(["-z","-v","eo","--","gxis"])"));
        QCOMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
    }
}

void ProgramTest::terminationDuringTheGreetingEndsAtOnce() {
    AppHome home;
    auto program = startProgram({}, QStringLiteral("10000"));
    QTRY_COMPARE_WITH_TIMEOUT(home.timesSaid(QStringLiteral("bonvenon ")), 1, 20000);
    QElapsedTimer clock;
    clock.start();
    program->terminate();
    QVERIFY(ended(*program));
    QVERIFY2(clock.elapsed() < 5000, "the program waited for the greeting to end");
    QCOMPARE(program->exitCode(), 0);
    QTRY_COMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
}

void ProgramTest::secondCopyLeavesNoTraceAndFirstRunsOn() {
    AppHome home;
    auto first = startProgram({});
    QTRY_COMPARE_WITH_TIMEOUT(home.timesSaid(QStringLiteral("bonvenon ")), 1, 20000);
    auto second = startProgram({});
    QVERIFY(ended(*second));
    QCOMPARE(second->exitCode(), 0);
    QTest::qWait(300);
    QCOMPARE(home.engineLog().size(), 1);  // no greeting, no farewell from the second copy
    QCOMPARE(first->state(), QProcess::Running);
    first->terminate();
    QVERIFY(ended(*first));
    // The lock went with the first copy: a new one starts normally.
    auto third = startProgram({QStringLiteral("--exit-by"), QStringLiteral("button")});
    QVERIFY(ended(*third));
    QTRY_COMPARE(home.timesSaid(QStringLiteral("bonvenon ")), 2);
}

void ProgramTest::commandLineSearchNeedsNoDisplay() {
    AppHome home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    program.setProcessEnvironment(environment);
    program.start(QString::fromLocal8Bit(qgetenv("MIRTA7_BINARY")),
                  {QStringLiteral("--search"), QStringLiteral("bona"), QStringLiteral("--dictionary"),
                   QString::fromStdString(sampleDictionary().string())});
    QVERIFY(ended(program));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QStringLiteral("bona:良い, よい\r\n"));
    QVERIFY(home.engineLog().isEmpty());
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
