// The real program, started as its own process: the ways it ends, a second copy, and a scripted search.

#include <QFile>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <fstream>
#include <string>

#include "app_fixture.h"

using namespace mirta7::test;

class ProgramTest : public QObject {
    Q_OBJECT
  private slots:
    void farewellOnceWhicheverWayTheWindowCloses();
    void terminationDuringTheGreetingEndsAtOnce();
    void secondCopyLeavesNoTraceAndFirstRunsOn();
    void commandLineSearchNeedsNoDisplay();
    void terminationEndsAProgramHeldUpInASystemCall();
    void aHungConverterEndsWithTheProgram();
};

namespace {

/// mirta7 in the AppHome's environment, the real engine replaced by the fake one.
std::unique_ptr<QProcess> startProgram(const QStringList& arguments, const QString& engineMs = QString(),
                                       const QString& binary = QString()) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRTA7_ESPEAK"), QString::fromStdString(fakeEngine()));
    if (!engineMs.isEmpty()) environment.insert(QStringLiteral("FAKE_ESPEAK_MS"), engineMs);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(
        binary.isEmpty() ? QString::fromLocal8Bit(qgetenv("MIRTA7_BINARY")) : binary,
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
            QVERIFY(home.waitForEngines());  // the greeting is over: the signal finds the window idle
            program->terminate();
        }
        QVERIFY(ended(*program));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QTRY_COMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
        // Nothing is said after the farewell: every engine the ended program started has run and logged.
        QVERIFY(home.waitForEngines());
        QCOMPARE(home.engineLog().last(), QStringLiteral(R"(["-z","-v","eo","--","gxis"])"));
        QCOMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
    }
}

void ProgramTest::terminationDuringTheGreetingEndsAtOnce() {
    AppHome home;
    // The greeting speaks until it is stopped; a program that waits for it ends only at the greeting's
    // time limit, which stops it.
    auto program = startProgram({}, QStringLiteral("3600000"));
    QTRY_COMPARE_WITH_TIMEOUT(home.timesSaid(QStringLiteral("bonvenon ")), 1, 20000);
    program->terminate();
    QVERIFY(ended(*program));
    QCOMPARE(program->exitCode(), 0);
    QTRY_COMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
    // The program ended while the greeting still spoke (how fast: the window benchmark).
    QVERIFY(home.runningEngines().values().contains(QStringLiteral("bonvenon")));
}

void ProgramTest::secondCopyLeavesNoTraceAndFirstRunsOn() {
    AppHome home;
    auto first = startProgram({});
    QTRY_COMPARE_WITH_TIMEOUT(home.timesSaid(QStringLiteral("bonvenon ")), 1, 20000);
    auto second = startProgram({});
    QVERIFY(ended(*second));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(home.waitForEngines());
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

void ProgramTest::terminationEndsAProgramHeldUpInASystemCall() {
    struct Case {
        const char* name;
        QStringList arguments;
        QProcess::ExitStatus status;
        int code;
    } const cases[] = {
        // The event loop takes the termination up: the window's own exit steps run.
        {"event loop running", {QStringLiteral("--loop")}, QProcess::NormalExit, 3},
        // Held up in a read that never returns: the signal takes its default course after a grace time.
        {"held up in a read", {}, QProcess::CrashExit, SIGTERM},
    };
    for (const Case& c : cases) {
        qInfo("%s", c.name);
        QProcess probe;
        probe.start(QString::fromLocal8Bit(qgetenv("TERMINATION_PROBE")), c.arguments);
        QVERIFY(probe.waitForReadyRead(20000));
        QCOMPARE(probe.readLine().trimmed(), QByteArray("ready"));
        probe.terminate();
        QVERIFY(ended(probe));
        QCOMPARE(probe.exitStatus(), c.status);
        QCOMPARE(probe.exitCode(), c.code);
    }
}

namespace {

/// The process has ended (gone, or a zombie waiting for whoever adopted it).
bool gone(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

}  // namespace

void ProgramTest::aHungConverterEndsWithTheProgram() {
    AppHome home;
    // A converter that never answers; it tells its process id first.
    QFile converter(home.path(QStringLiteral("bin/yomitori")));
    QVERIFY(converter.open(QIODevice::WriteOnly | QIODevice::Truncate));
    converter.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 600\n")
                        .arg(home.path(QStringLiteral("converter.pid")))
                        .toUtf8());
    converter.close();
    // The program takes the converter beside itself.
    const QString binary = home.path(QStringLiteral("bin/mirta7"));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("MIRTA7_BINARY")), binary));
    auto program = startProgram({QStringLiteral("--type"), QStringLiteral("bona")}, QString(), binary);
    QTRY_VERIFY_WITH_TIMEOUT(fileContent(home.path(QStringLiteral("converter.pid"))).endsWith('\n'), 20000);
    const qint64 pid = fileContent(home.path(QStringLiteral("converter.pid"))).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(!gone(pid));
    program->terminate();
    QVERIFY(ended(*program));
    QCOMPARE(program->exitCode(), 0);
    QTRY_VERIFY(gone(pid));
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
