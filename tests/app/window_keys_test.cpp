// Every way the keyboard reaches the window's actions, and the tab order from the search box.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app_fixture.h"

using namespace mirta7;
using namespace mirta7::test;

namespace {

// Reads the box's own text, which has plain "\n" line ends where resultView gives CRLF.
QString resultText(RunningApp& run) { return run.control<QPlainTextEdit>("Text1")->toPlainText(); }

/// What the reading controller's hooks saw.
struct HookCalls {
    // Hook names in the order they were called.
    QStringList calls;
};

// One key pressed in the search box and what it must lead to.
struct KeyPath {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    /// Waits for (QTRY_*) and checks what the key did; false on failure.
    std::function<void(RunningApp&, AppHome&, HookCalls&)> check;
};

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void keyPaths();
    void tabOrderFromSearchBox();
    void settingsMenuByAltS();
    void saveByAltW();
    void focusStartsInSearchBox();
    void accessKeysActOnTheKeyPress();
    void greetingComesOnceTheWindowTakesKeys();
    void aHungGreetingIsGivenUp();
};

void WindowKeysTest::keyPaths() {
    // The search ran: the page starts with the typed word, focus has gone to the result box and
    // the caret is at its start.
    const auto searched = [](RunningApp& run, AppHome&, HookCalls&) {
        QTRY_VERIFY(resultText(run).startsWith(QStringLiteral("bona:")));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QCOMPARE(run.control<QPlainTextEdit>("Text1")->textCursor().position(), 0);
    };
    // Exactly one hook call with the given name. headwordsOnly is 0 for the line keys and 1 for
    // the headword keys F5 and F6.
    const auto hook = [](const char* call, int headwordsOnly) {
        return [call, headwordsOnly](RunningApp& run, AppHome&, HookCalls& hooks) {
            QTRY_COMPARE(hooks.calls, QStringList{QString::fromLatin1(call)});
            QCOMPARE(run.app().readingState().headwordsOnly, headwordsOnly);
        };
    };
    const auto stopped = [](RunningApp& run, AppHome&, HookCalls&) {
        QTRY_COMPARE(run.app().speechState().stopFlag, kStopped);
    };
    // Each path starts from a fresh home and a fresh app.
    const KeyPath paths[] = {
        {"Enter searches", Qt::Key_Return, Qt::NoModifier, searched},
        {"Alt+O searches", Qt::Key_O, Qt::AltModifier, searched},
        {"Alt+N shows the store from its start", Qt::Key_N, Qt::AltModifier,
         [](RunningApp& run, AppHome&, HookCalls&) {
             QTRY_VERIFY(resultText(run).endsWith(QStringLiteral(" ( 続く ) \n")));
             QVERIFY(resultText(run).startsWith(QStringLiteral("bona:")));
             QCOMPARE(focusName(), QStringLiteral("Text1"));
         }},
        {"Alt+A stops", Qt::Key_A, Qt::AltModifier, stopped},
        {"F8 stops", Qt::Key_F8, Qt::NoModifier, stopped},
        {"Alt+L spells nothing yet and goes to the results", Qt::Key_L, Qt::AltModifier,
         [](RunningApp&, AppHome& home, HookCalls&) {
             QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
             QCOMPARE(home.engineLog().size(), 1);
         }},
        {"Alt+J turns auto-read off and stores it", Qt::Key_J, Qt::AltModifier,
         [](RunningApp& run, AppHome& home, HookCalls&) {
             QTRY_VERIFY(!run.control<QCheckBox>("jidouchk")->isChecked());
             QVERIFY(fileContent(home.settingsFile()).contains("yomu=0"));
         }},
        {"Alt+Z turns prefix search on, focus to the search box", Qt::Key_Z, Qt::AltModifier,
         [](RunningApp& run, AppHome&, HookCalls&) {
             QTRY_VERIFY(run.control<QCheckBox>("CheckZ")->isChecked());
             QCOMPARE(focusName(), QStringLiteral("Text2"));
         }},
        {"Alt+K starts nothing", Qt::Key_K, Qt::AltModifier,
         [](RunningApp& run, AppHome& home, HookCalls& hooks) {
             // Alt+Y's read comes after whatever Alt+K would have done.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
             QTRY_COMPARE(hooks.calls, QStringList{"readAloud"});
             QVERIFY(resultText(run).isEmpty());
             QCOMPARE(home.engineLog().size(), 1);
             QVERIFY(run.endCodes.empty());
         }},
        {"F1 empties the search box", Qt::Key_F1, Qt::NoModifier,
         [](RunningApp& run, AppHome&, HookCalls&) {
             QTRY_VERIFY(run.control<QLineEdit>("Text2")->text().isEmpty());
             QCOMPARE(focusName(), QStringLiteral("Text2"));
         }},
        {"Alt+Y reads aloud", Qt::Key_Y, Qt::AltModifier,
         [](RunningApp&, AppHome&, HookCalls& hooks) {
             QTRY_COMPARE(hooks.calls, QStringList{"readAloud"});
         }},
        {"F2 reads a line down", Qt::Key_F2, Qt::NoModifier, hook("readDown", 0)},
        {"F3 reads a line up", Qt::Key_F3, Qt::NoModifier, hook("readUp", 0)},
        {"F5 reads a headword down", Qt::Key_F5, Qt::NoModifier, hook("readDown", 1)},
        {"F6 reads a headword up", Qt::Key_F6, Qt::NoModifier, hook("readUp", 1)},
        {"Alt+X says goodbye and ends", Qt::Key_X, Qt::AltModifier,
         [](RunningApp& run, AppHome& home, HookCalls&) {
             QTRY_COMPARE(run.endCodes, std::vector<int>{0});
             QTRY_COMPARE(home.timesSaid(QStringLiteral("gxis")), 1);
         }},
    };
    for (const KeyPath& path : paths) {
        qInfo("key path: %s", path.name);
        AppHome home;
        RunningApp run;
        QVERIFY(run.started);
        HookCalls hooks;
        // Puts recorders in place of the read-aloud, read-down and read-up actions, in that order,
        // so the test sees which action a key picks without any speech.
        run.window().setReadingHooks({[&] { hooks.calls << "readAloud"; }, [&] { hooks.calls << "readDown"; },
                                      [&] { hooks.calls << "readUp"; }});
        // "bona" is typed in and the box has focus before each key, because most paths act on the
        // typed word.
        run.control<QLineEdit>("Text2")->setText(QStringLiteral("bona"));
        run.control<QLineEdit>("Text2")->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
        QTest::keyClick(QApplication::focusWidget(), path.key, path.modifiers);
        path.check(run, home, hooks);
        // Stops at the first failing path: checks inside the lambda only return from the lambda,
        // so later paths would otherwise run on after a failure.
        if (QTest::currentTestFailed()) return;
    }
}

void WindowKeysTest::tabOrderFromSearchBox() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    // Eleven Tab presses go round every control and come back to Text2, so the order is a closed
    // cycle.
    const QStringList expected{"OK",    "yomiage",  "tsuzuki", "Chushi",   "Commandkensaku", "Commandx",
                               "Text1", "jidouchk", "CheckZ",  "Command1", "Text2"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited, expected);
}

void WindowKeysTest::settingsMenuByAltS() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("setteiMain"));
    // Escape closes the popup so that it does not stay open when the window is torn down.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void WindowKeysTest::saveByAltW() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // an empty search: "見つかりません"
    // Alt+W saves the page the empty search just showed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(QString::fromUtf8(fileContent(home.memoFile())), QStringLiteral("見つかりません\r\n\r\n"));
    QTRY_COMPARE(home.timesSaid(QStringLiteral("hozon simasita.")), 1);
}

void WindowKeysTest::focusStartsInSearchBox() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    QVERIFY(run.window().isVisible());
    // The only engine call is the greeting, with these arguments.
    QCOMPARE(home.engineLog(), QStringList{R"(["-z","-v","eo","--","bonvenon "])"});
}

namespace {

/// Notes whether the button was ever drawn pressed.
class PressedLook : public QObject {
  public:
    // Watches the button's own events, from the moment it is made.
    explicit PressedLook(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    bool seen = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A paint while the button is down means it was drawn pressed.
        if (watched == button_ && event->type() == QEvent::Paint && button_->isDown()) seen = true;
        // Returns false so that painting goes on as normal.
        return false;
    }

  private:
    QPushButton* button_;
};

}  // namespace

// Each button's access key has done its work when the key press returns: no animated click first. The
// checks below are made at once, never waited for.
void WindowKeysTest::accessKeysActOnTheKeyPress() {
    struct Case {
        const char* button;
        Qt::Key key;
        std::function<bool(RunningApp&, const QStringList&)> done;
    } const cases[] = {
        {"OK", Qt::Key_O, [](RunningApp& run, auto&) { return resultText(run).startsWith("bona:"); }},
        {"tsuzuki", Qt::Key_N,
         [](RunningApp& run, auto&) { return resultText(run).endsWith(" ( 続く ) \n"); }},
        {"Chushi", Qt::Key_A,
         [](RunningApp& run, auto&) { return run.app().speechState().stopFlag == kStopped; }},
        {"yomiage", Qt::Key_Y,
         [](RunningApp&, const QStringList& calls) { return calls == QStringList{"read"}; }},
        {"Command1", Qt::Key_L, [](RunningApp&, auto&) { return focusName() == QStringLiteral("Text1"); }},
        {"Commandx", Qt::Key_X, [](RunningApp& run, auto&) { return run.endCodes == std::vector<int>{0}; }},
    };
    for (const Case& c : cases) {
        qInfo("%s", c.button);
        AppHome home;
        RunningApp run;
        QVERIFY(run.started);
        QStringList calls;
        // Only the read-aloud hook records; the read-down and read-up hooks stay empty.
        run.window().setReadingHooks({[&] { calls << "read"; }, {}, {}});
        run.control<QLineEdit>("Text2")->setText(QStringLiteral("bona"));
        run.control<QLineEdit>("Text2")->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
        PressedLook look(run.control<QPushButton>(c.button));
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        // Checked at once, with no QTRY: the action must be done when keyClick returns.
        QVERIFY(c.done(run, calls));
        // The button must still have been drawn pressed at some point, even though its action did
        // not wait for an animated click.
        QVERIFY2(look.seen, "the button was not shown pressed");
    }
}

// The window is up and takes keys while the greeting is said: a key typed then lands in the search box,
// and F8 stops the greeting.
void WindowKeysTest::greetingComesOnceTheWindowTakesKeys() {
    AppHome home;
    // The value stays set only while RunningApp is being built, so the greeting takes long enough
    // for the poll to act during it.
    qputenv("FAKE_ESPEAK_MS", "60000");
    QObject scope;
    bool typed = false;
    // Polls every 5 ms. It can fire only if start-up runs the event loop while the greeting is
    // being said.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &scope, [&] {
        // Waits until the greeting has been logged.
        if (home.timesSaid(QStringLiteral("bonvenon ")) == 0) return;
        // On a busy machine the window may take the focus a moment after the greeting has begun.
        QWidget* window = QApplication::activeWindow();
        if (window == nullptr || !window->isVisible() || focusName() != QStringLiteral("Text2")) return;
        // Stopped first, so the keys are sent only once.
        poll.stop();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bo"));
        typed = true;
        // F8 must stop the greeting; the engine log then shows SIGTERM.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    });
    poll.start(5);
    RunningApp run;
    // Unset straight after, so later runs start without the delay.
    qunsetenv("FAKE_ESPEAK_MS");
    QVERIFY(run.started);
    QVERIFY2(typed, "the window did not take keys during the greeting");
    QCOMPARE(run.control<QLineEdit>("Text2")->text(), QStringLiteral("bo"));
    QTRY_VERIFY(home.engineLog().contains(QStringLiteral(R"(["SIGTERM"])")));
    QCOMPARE(home.timesSaid(QStringLiteral("bonvenon ")), 1);
}

// An engine that hangs on the greeting is ended after a few seconds; the start-up goes on.
void WindowKeysTest::aHungGreetingIsGivenUp() {
    AppHome home;
    qputenv("FAKE_ESPEAK_MS", "60000");
    QObject scope;
    bool late = false;
    // late turns true only if start-up still runs after 30 s, which is half of the engine's 60000
    // ms delay.
    QTimer::singleShot(30000, &scope, [&] { late = true; });
    RunningApp run;
    qunsetenv("FAKE_ESPEAK_MS");
    QVERIFY(run.started);
    QVERIFY2(!late, "the start-up waited for the hung greeting");
    QVERIFY(run.window().isVisible());
    // The greeting was tried once and not again after it was given up.
    QCOMPARE(home.timesSaid(QStringLiteral("bonvenon ")), 1);
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
