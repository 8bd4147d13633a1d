// The search flow: pages, the continue button, focus and caret, pageShown, and the resize rule.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "app_fixture.h"
#include "mirta7/app/window_layout.h"

using namespace mirta7;
using namespace mirta7::test;

class WindowFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void pagesFollowTheContinueButton();
    void exactSearchFillsOnePage();
    void searchResetsReadingPlaceAndSpellWord();
    void checkZGoesBackToTheSearchBox();
    void lowWindowKeepsTheResultBoxHeight();
    void everyControlAndMenuHasASpokenName();
};

namespace {

// Gives the box focus so that Return reaches it, and clears it so no word from an earlier search
// stays behind.
void typeAndEnter(RunningApp& run, const QString& text) {
    auto* box = run.control<QLineEdit>("Text2");
    box->setFocus();
    box->clear();
    box->insert(text);  // QTest types ASCII only
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

void WindowFlowTest::pagesFollowTheContinueButton() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* tsuzuki = run.control<QPushButton>("tsuzuki");
    auto* text1 = run.control<QPlainTextEdit>("Text1");
    QVERIFY(tsuzuki->isEnabled());  // enabled when the window opens
    QSignalSpy pages(&run.window(), &mirta7FormT::pageShown);

    // Turns prefix search on. "bon" then matches more entries than fit on one page.
    run.control<QCheckBox>("CheckZ")->setChecked(true);
    typeAndEnter(run, QStringLiteral("bon"));
    const std::u16string first = run.window().resultView().text();
    // A full page here has 17 CRLF line ends, and the last line is the continuation marker.
    QCOMPARE(QString::fromStdU16String(first).count(QStringLiteral("\r\n")), 17);
    QVERIFY(first.ends_with(u" ( 続く ) \r\n"));
    QVERIFY(tsuzuki->isEnabled());
    QCOMPARE(pages.count(), 1);
    QCOMPARE(focusName(), QStringLiteral("Text1"));
    // The caret is at the start with no selection, so reading begins at the top of the page.
    QCOMPARE(text1->textCursor().position(), 0);
    QVERIFY(!text1->textCursor().hasSelection());

    // Alt+N pressed in the result box reaches the continue button.
    QTest::keyClick(text1, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(pages.count(), 2);
    // The second page holds the last two entries and has no marker, so the button is turned off.
    QCOMPARE(run.window().resultView().text(), std::u16string(u"bonvoli:好意を持つ\r\nbonzo:僧侶\r\n"));
    QVERIFY(!tsuzuki->isEnabled());
    QCOMPARE(focusName(), QStringLiteral("Text1"));

    typeAndEnter(run, QStringLiteral("bonvoli"));  // still prefix: one entry, no continuation
    QCOMPARE(run.window().resultView().text(), std::u16string(u"bonvoli:好意を持つ\r\n"));
    QVERIFY(!tsuzuki->isEnabled());
    // pageShown fires once for each page, and a new search counts as a page.
    QCOMPARE(pages.count(), 3);
}

void WindowFlowTest::exactSearchFillsOnePage() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    struct Case {
        const char* typed;
        std::u16string_view page;
    } const cases[] = {
        {"bonsxanca", u"bons^anca:幸運な\r\n"},  // typed x after a letter is the caret notation
        {"いえ", u"domo:家, いえ\r\n"},          // a Japanese word searches the glosses
        {"", u"見つかりません\r\n"},
        {"*ejo", u"見つかりません\r\n"},
    };
    // All the cases run in one window, so each case must also turn the button off again after the
    // last one.
    for (const Case& c : cases) {
        qInfo("typed: %s", c.typed);
        typeAndEnter(run, QString::fromUtf8(c.typed));
        QCOMPARE(run.window().resultView().text(), std::u16string(c.page));
        QCOMPARE(focusName(), QStringLiteral("Text1"));
        QVERIFY(!run.control<QPushButton>("tsuzuki")->isEnabled());
    }
}

void WindowFlowTest::searchResetsReadingPlaceAndSpellWord() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    // Nonzero places and a spell word are planted directly. A click on OK must reset all three.
    run.app().readingState().downPos = 12;
    run.app().readingState().upPos = 7;
    run.app().speechState().spellWord = u"bona";
    QTest::mouseClick(run.control<QPushButton>("OK"), Qt::LeftButton);
    QCOMPARE(run.app().readingState().downPos, 0);
    QCOMPARE(run.app().readingState().upPos, 0);
    QVERIFY(run.app().speechState().spellWord.empty());
    QCOMPARE(focusName(), QStringLiteral("Text1"));
}

void WindowFlowTest::checkZGoesBackToTheSearchBox() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    // Focus starts in the result box, so the check shows that the click moves it to Text2.
    run.control<QPlainTextEdit>("Text1")->setFocus();
    QTest::mouseClick(run.control<QCheckBox>("CheckZ"), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Text2"));
    QTest::keyClicks(run.control<QLineEdit>("Text2"), QStringLiteral("bonv"));
    QTest::keyClick(run.control<QLineEdit>("Text2"), Qt::Key_Return);
    // Prefix search is now on, so "bonv" matches bonvena first.
    QVERIFY(run.window().resultView().text().starts_with(u"bonvena:"));
}

void WindowFlowTest::lowWindowKeepsTheResultBoxHeight() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* text1 = run.control<QPlainTextEdit>("Text1");
    const double dpi = run.window().logicalDpiX();
    const int width = text1->width();
    run.window().resize(run.window().width() + 150, run.window().height());
    // A one-pixel tolerance absorbs rounding in the layout.
    QTRY_VERIFY(std::abs(text1->width() - (width + 150)) <= 1);  // the box follows the window's width
    const int height = text1->height();
    // The width follows in the same layout pass as the height would.
    run.window().resize(run.window().width() + 10, twipsToPixels(2000, dpi));
    QTRY_VERIFY(std::abs(text1->width() - (width + 160)) <= 1);
    QCOMPARE(text1->height(), height);
}

void WindowFlowTest::everyControlAndMenuHasASpokenName() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    for (const char* name :
         {"Text2", "OK", "yomiage", "tsuzuki", "Chushi", "Commandkensaku", "Commandx", "Text1", "jidouchk",
          "CheckZ", "Command1", "setteiMain", "setteiMN_0", "setteiMN_1", "setteiMN_2", "FUNCM"}) {
        const QWidget* widget = run.control<QWidget>(name);
        QVERIFY2(widget != nullptr, name);
        // The name must be set and must not contain the '&' marker.
        QVERIFY2(!widget->accessibleName().isEmpty() && !widget->accessibleName().contains('&'), name);
    }
    // The access letter is given in parentheses instead of the '&' marker.
    QCOMPARE(run.control<QWidget>("OK")->accessibleName(), QStringLiteral("OK(O)"));
    // Screen readers read the page from the result box's text; a description would repeat it.
    typeAndEnter(run, QStringLiteral("bona"));
    QVERIFY(run.control<QWidget>("Text1")->accessibleDescription().isEmpty());
}

QTEST_MAIN(WindowFlowTest)
#include "window_flow_test.moc"
