// The result box adapter: the core's CR LF text and positions against the box's single line breaks.

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "mirta7/adapters/qt/qt_result_view.h"

using namespace mirta7;

class ResultViewTest : public QObject {
    Q_OBJECT
  private slots:
    void positionsMapBothWays();
    void selectionReadsBackInCorePositions();
    void keyboardSelectionInTheLockedBox();
    void focusOnlyWhenShown();
    void longEntryScrollsAsAPlainBox();
};

void ResultViewTest::positionsMapBothWays() {
    QPlainTextEdit box;
    QtResultView view(box);
    // a b CR LF c d CR LF, and a lone LF that stays inside its line.
    view.setText(u"ab\r\ncd\r\ne\nf\r\n");
    QCOMPARE(box.toPlainText(), QStringLiteral("ab\ncd\ne\nf\n"));
    QVERIFY(view.text() == u"ab\r\ncd\r\ne\nf\r\n");
    struct Case {
        int core, box;
    } const cases[] = {{0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {13, 10}};
    for (const Case& c : cases) {
        QCOMPARE(view.toBoxPosition(c.core), c.box);
    }
    for (const Case& c : cases) {
        if (c.core == 3 || c.core == 12) continue;  // between CR and LF: no box position of its own
        QCOMPARE(view.toCorePosition(c.box), c.core);
    }
}

void ResultViewTest::selectionReadsBackInCorePositions() {
    QPlainTextEdit box;
    QtResultView view(box);
    view.setText(u"bona:良い\r\nbonaj:良い\r\n");
    view.select(9, 10);  // the second line with its CR LF
    QCOMPARE(box.textCursor().selectedText(),
             QStringLiteral("bonaj:良い") + QChar(QChar::ParagraphSeparator));
    QCOMPARE(view.selectionStart(), 9);
    QCOMPARE(view.selectionLength(), 10);
    QCOMPARE(box.textCursor().position(), box.textCursor().selectionEnd());  // caret at the end
    view.setCaret(4);
    QCOMPARE(view.selectionStart(), 4);
    QCOMPARE(view.selectionLength(), 0);
    view.select(15, 100);  // clipped to the text
    QCOMPARE(view.selectionLength(), 4);
}

void ResultViewTest::keyboardSelectionInTheLockedBox() {
    QPlainTextEdit box;
    box.setReadOnly(true);
    box.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QtResultView view(box);
    view.setText(u"ab\r\ncd\r\n");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view.selectionStart(), 4);
    QCOMPARE(view.selectionLength(), 2);
    QTest::keyClicks(&box, QStringLiteral("zz"));  // typing changes nothing
    QVERIFY(view.text() == u"ab\r\ncd\r\n");
    QCOMPARE(box.toPlainText(), QStringLiteral("ab\ncd\n"));
}

void ResultViewTest::focusOnlyWhenShown() {
    QWidget window;
    auto* other = new QPlainTextEdit(&window);
    auto* box = new QPlainTextEdit(&window);
    QtResultView view(*box);
    view.focus();  // not shown yet: nothing happens, nothing fails
    QVERIFY(!box->hasFocus());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    view.focus();
    QTRY_VERIFY(box->hasFocus());
}

// The box keeps a long entry's layout and bounding rectangle between selections: through a resize and a
// new page it must scroll and place the caret exactly as a plain box does.
void ResultViewTest::longEntryScrollsAsAPlainBox() {
    QWidget window;
    auto* plain = new QPlainTextEdit(&window);
    auto* box = new QPlainTextEdit(&window);
    QFont font = box->font();
    font.setPointSize(11);
    for (QPlainTextEdit* edit : {plain, box}) {
        edit->setFont(font);
        edit->setReadOnly(true);
        edit->setGeometry(0, 0, 320, 160);
    }
    QtResultView view(*box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::u16string entry = u"longa:";
    for (int i = 0; i < 400; ++i) entry += u"bona kaj nova, ";
    const std::u16string page = u"antaux:antaŭ\r\n" + entry + u"\r\npost:poste\r\n";
    const auto same = [&](const char* step) {
        QApplication::processEvents();
        QCOMPARE(box->document()->begin().next().layout()->lineCount(),
                 plain->document()->begin().next().layout()->lineCount());
        QVERIFY2(box->document()->begin().next().layout()->lineCount() > 64, step);
        QCOMPARE(box->cursorRect(), plain->cursorRect());
        QCOMPARE(box->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
        QCOMPARE(box->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
        QCOMPARE(box->textCursor().selectedText(), plain->textCursor().selectedText());
    };
    const auto selectBoth = [&](int start, int length) {
        view.select(start, length);
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(view.toBoxPosition(start));
        cursor.setPosition(view.toBoxPosition(start + length), QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    };

    view.setText(page);
    plain->setPlainText(box->toPlainText());
    selectBoth(4000, 30);
    same("near the end");
    for (QPlainTextEdit* edit : {plain, box}) edit->resize(220, 160);
    selectBoth(5900, 20);
    same("narrower, at the end");
    selectBoth(300, 20);
    same("narrower, back near the top");
    // A new page with a long entry of another length, at the same width.
    entry.resize(entry.size() - 600);
    view.setText(u"x:y\r\n" + entry);
    plain->setPlainText(box->toPlainText());
    selectBoth(static_cast<int>(entry.size()) - 5, 10);
    same("a new page");
}

QTEST_MAIN(ResultViewTest)
#include "result_view_test.moc"
