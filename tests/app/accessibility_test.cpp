// What a screen reader learns from the window through Qt's accessibility interfaces: every text query of
// the search box answers, nothing is read twice, states come before the focus moves, names are unique.

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "mirta7/app/message_box.h"

using namespace mirta7;
using namespace mirta7::test;

namespace {

// Gets the interface a screen reader would query for the object.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every boundary kind the text interface accepts, tried at each offset.
constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

enum class Query { At, Before, After };

// Dispatches one of the three text queries, so a loop can try each of them with the same offset
// and boundary. The final return is reached only for a value outside the enum.
QString ask(QAccessibleTextInterface* text, Query query, int offset, QAccessible::TextBoundaryType boundary,
            int* start, int* end) {
    switch (query) {
        case Query::At:
            return text->textAtOffset(offset, boundary, start, end);
        case Query::Before:
            return text->textBeforeOffset(offset, boundary, start, end);
        case Query::After:
            return text->textAfterOffset(offset, boundary, start, end);
    }
    return {};
}

}  // namespace

// Qt Test runs each private slot as a separate test. Every slot except the message-box one starts
// its own app home and running window.
class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void searchBoxAnswersEveryBoundaryAtEveryOffset();
    void searchBoxItems();
    void searchBoxKeepsWhatQtTells();
    void resultBoxDescriptionIsNotThePage();
    void autoReadStateIsAnnouncedBeforeTheFocusMoves();
    void messageBoxTextComesOnce();
    void searchBoxIsNamedAndLabelledByItsButton();
    void altKPutsTheFocusIntoTheSearchBox();
    void everyNameIsUniqueAndMarkedAsItsCaption();
    void menusByAccessKeys();
};

// Qt 6.4's own interface never returned from a word query at the end of the text; this test is run
// under a time limit by ctest, so such a hang fails it.
void AccessibilityTest::searchBoxAnswersEveryBoundaryAtEveryOffset() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* box = run.control<QLineEdit>("Text2");
    QAccessibleTextInterface* text = accessible(box)->textInterface();
    QVERIFY(text != nullptr);
    // The contents are empty text, one word, words with caret notation, and Japanese with no
    // spaces.
    for (const QString& content : {QString(), QStringLiteral("bona"), QStringLiteral("c^evalo kaj hundo"),
                                   QStringLiteral("犬は良い友です。はい、そうです。")}) {
        box->setText(content);
        const int length = int(content.size());
        QCOMPARE(text->characterCount(), length);
        // The caret is put in the middle because offset -2 stands for the caret in the checks
        // below.
        box->setCursorPosition(length / 2);
        // Offsets run from -3 to one past the end: -1 and -2 are special, while -3 and length+1
        // are out of range.
        for (int offset = -3; offset <= length + 1; ++offset) {
            for (QAccessible::TextBoundaryType boundary : kBoundaries) {
                for (Query query : {Query::At, Query::Before, Query::After}) {
                    const QString where = QStringLiteral("\"%1\" offset %2 boundary %3 query %4")
                                              .arg(content)
                                              .arg(offset)
                                              .arg(int(boundary))
                                              .arg(int(query));
                    // Start and end begin at -5, so an answer that never sets them fails the range
                    // checks.
                    int start = -5;
                    int end = -5;
                    const QString answer = ask(text, query, offset, boundary, &start, &end);
                    // Out of range, both ends must be -1 and the answer empty.
                    if (offset < -2 || offset > length) {
                        QVERIFY2(start == -1 && end == -1 && answer.isEmpty(), qPrintable(where));
                        continue;
                    }
                    // Every answer is the slice of the content between start and end, and lies
                    // within it.
                    QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(where));
                    QVERIFY2(answer == content.mid(start, end - start), qPrintable(where));
                    // Maps the special offsets: -2 is the caret and -1 the end. For "bona", length
                    // 4, -2 gives 2 and -1 gives 4.
                    const int at = offset == -2 ? length / 2 : offset == -1 ? length : offset;
                    // An At answer must contain the offset, and may be empty only when the offset
                    // is the end.
                    if (query == Query::At && length > 0)
                        QVERIFY2(start <= at && at <= end && (end > start || at == length),
                                 qPrintable(where));
                    // Before must end at or before the offset; After must start at or after it,
                    // clamped to the end.
                    if (query == Query::Before) QVERIFY2(end <= at, qPrintable(where));
                    if (query == Query::After) QVERIFY2(start >= std::min(at, length), qPrintable(where));
                }
            }
        }
    }
}

void AccessibilityTest::searchBoxItems() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* box = run.control<QLineEdit>("Text2");
    QAccessibleTextInterface* text = accessible(box)->textInterface();
    struct Case {
        const char16_t* content;
        int offset;
        QAccessible::TextBoundaryType boundary;
        Query query;
        const char16_t* answer;
        int start, end;
    };
    const Case cases[] = {
        // Ctrl+Right to the end of "bona": the word the caret ends on, and nothing after it.
        {u"bona", 4, QAccessible::WordBoundary, Query::At, u"bona", 0, 4},
        {u"bona", 4, QAccessible::WordBoundary, Query::After, u"", 4, 4},
        {u"bona", 4, QAccessible::SentenceBoundary, Query::At, u"bona", 0, 4},
        {u"bona", 4, QAccessible::CharBoundary, Query::At, u"", 4, 4},
        {u"bona", 4, QAccessible::CharBoundary, Query::Before, u"a", 3, 4},
        {u"bona", 0, QAccessible::CharBoundary, Query::Before, u"", 0, 0},
        {u"bona", 2, QAccessible::LineBoundary, Query::At, u"bona", 0, 4},
        {u"bona", -1, QAccessible::WordBoundary, Query::At, u"bona", 0, 4},
        {u"", 0, QAccessible::WordBoundary, Query::At, u"", 0, 0},
        // A caret-notation letter stays in its word.
        {u"c^evalo kaj hundo", 0, QAccessible::WordBoundary, Query::At, u"c^evalo", 0, 7},
        {u"c^evalo kaj hundo", 2, QAccessible::WordBoundary, Query::At, u"c^evalo", 0, 7},
        {u"c^evalo kaj hundo", 7, QAccessible::WordBoundary, Query::After, u"kaj", 8, 11},
        {u"c^evalo kaj hundo", 17, QAccessible::WordBoundary, Query::At, u"hundo", 12, 17},
        {u"c^evalo kaj hundo", 12, QAccessible::WordBoundary, Query::Before, u" ", 11, 12},
        {u"ankau^ bona", 3, QAccessible::WordBoundary, Query::At, u"ankau^", 0, 6},
        {u"犬は良い。はい。", 6, QAccessible::SentenceBoundary, Query::At, u"はい。", 5, 8},
        {u"犬は良い。はい。", 2, QAccessible::SentenceBoundary, Query::After, u"はい。", 5, 8},
    };
    // Each case sets the content anew and checks both the text and its range.
    for (const Case& c : cases) {
        const QString content = QString::fromUtf16(c.content);
        box->setText(content);
        const QString where = QStringLiteral("\"%1\" offset %2").arg(content).arg(c.offset);
        int start = -5;
        int end = -5;
        QCOMPARE(ask(text, c.query, c.offset, c.boundary, &start, &end), QString::fromUtf16(c.answer));
        QVERIFY2(start == c.start && end == c.end,
                 qPrintable(where + QStringLiteral(": %1..%2").arg(start).arg(end)));
    }
}

void AccessibilityTest::searchBoxKeepsWhatQtTells() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* box = run.control<QLineEdit>("Text2");
    // The search box holds the focus from startup, which the focused state below depends on.
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    QAccessibleInterface* iface = accessible(box);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->editableTextInterface() != nullptr);
    QVERIFY(iface->state().editable && iface->state().focusable && iface->state().focused &&
            iface->state().selectableText && !iface->state().readOnly);
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    // What is typed is the value, with the caret after it.
    QTest::keyClicks(box, QStringLiteral("bon"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("bon"));
    QAccessibleTextInterface* text = iface->textInterface();
    QCOMPARE(text->cursorPosition(), 3);

    // Caret, selection and editing through the interface reach the box.
    text->setCursorPosition(1);
    QCOMPARE(box->cursorPosition(), 1);
    // Selection number 0 becomes characters 0 to 2.
    text->setSelection(0, 0, 2);
    QCOMPARE(box->selectedText(), QStringLiteral("bo"));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    // Inserting at 3 in "bon" appends, giving "bona".
    iface->editableTextInterface()->insertText(3, QStringLiteral("a"));
    QCOMPARE(box->text(), QStringLiteral("bona"));
    // "bona" becomes "kona", then deleting 3 to 4 drops the "a", leaving "kon".
    iface->editableTextInterface()->replaceText(0, 1, QStringLiteral("k"));
    iface->editableTextInterface()->deleteText(3, 4);
    QCOMPARE(box->text(), QStringLiteral("kon"));
    iface->setText(QAccessible::Value, QStringLiteral("hundo"));
    QCOMPARE(box->text(), QStringLiteral("hundo"));
    // Characters 1 and 2 of "hundo".
    QCOMPARE(text->text(1, 3), QStringLiteral("un"));
    QVERIFY(text->characterRect(0).isValid());
    // Points inside each character's rectangle, at its centre and just inside two corners, must
    // map back to that character.
    for (int offset = 0; offset < 5; ++offset) {
        const QRect place = text->characterRect(offset);
        for (const QPoint point :
             {place.center(), place.topLeft() + QPoint(1, 1), place.bottomRight() - QPoint(1, 1)})
            QCOMPARE(text->offsetAtPoint(point), offset);
    }

    // Read-only clears the editable state, and the editing interface can no longer change the
    // text.
    box->setReadOnly(true);
    QVERIFY(iface->state().readOnly && !iface->state().editable);
    iface->editableTextInterface()->insertText(0, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("hundo"));
}

void AccessibilityTest::resultBoxDescriptionIsNotThePage() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    auto* box = run.control<QLineEdit>("Text2");
    box->setText(QStringLiteral("bona"));
    // Return searches for "bona" and moves the focus to the result box.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
    QAccessibleInterface* result = accessible(run.control<QPlainTextEdit>("Text1"));
    // The page is in the text the screen reader reads; the description does not repeat it.
    QAccessibleTextInterface* text = result->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("bona:良い, よい\n"));
    QVERIFY(result->text(QAccessible::Description).isEmpty());
    // The name is a fixed caption and does not carry the page.
    QCOMPARE(result->text(QAccessible::Name), QStringLiteral("検索結果"));
}

// A check box announces its new state when its toggled signal has returned, and a screen reader speaks
// it only for the focused object. (The announcement itself goes out only while a screen reader listens,
// which no platform plugin of the tests does; the signal stands for its moment.)
void AccessibilityTest::autoReadStateIsAnnouncedBeforeTheFocusMoves() {
    // Alt+J with auto-read on turns it off; Alt+Z, which moves the focus on after its click, is the model.
    struct Case {
        Qt::Key key;
        const char* box;
        const char* focusAfter;
        bool checkedAfter;
    };
    for (const Case& c :
         {Case{Qt::Key_J, "jidouchk", "Text1", false}, Case{Qt::Key_Z, "CheckZ", "Text2", true}}) {
        qInfo("access key of %s", c.box);
        AppHome home;
        RunningApp run;
        QVERIFY(run.started);
        run.control<QPlainTextEdit>("Text1")->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
        auto* box = run.control<QCheckBox>(c.box);
        QStringList focusWhenAnnounced;
        // Connected after the window's own handlers, so it runs when all of them have.
        connect(box, &QCheckBox::toggled, box, [&] { focusWhenAnnounced << focusName(); });
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        QTRY_COMPARE(focusWhenAnnounced.size(), 1);
        QCOMPARE(focusWhenAnnounced.first(), QString::fromLatin1(c.box));
        QCOMPARE(box->isChecked(), c.checkedAfter);
        QCOMPARE(accessible(box)->state().checked, c.checkedAfter);
        QTRY_COMPARE(focusName(), QString::fromLatin1(c.focusAfter));
    }
}

void AccessibilityTest::messageBoxTextComesOnce() {
    // With an empty hook, showMessage opens a real modal box, which the poll below finds.
    setMessageHook({});
    const QString message = QStringLiteral("メモを保存できませんでした。\n/tmp/x\nPermission denied");
    QStringList texts;
    QString description;
    bool seen = false;
    QTimer poll;
    // showMessage blocks while the box is open, so this 10 ms timer finds it as the active modal
    // widget. It gathers the name and description of the box and each child once, then accepts the
    // box so showMessage returns.
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen) return;
        seen = true;
        QAccessibleInterface* iface = accessible(box);
        description = iface->text(QAccessible::Description);
        texts << iface->text(QAccessible::Name) << description;
        for (int i = 0; i < iface->childCount(); ++i)
            texts << iface->child(i)->text(QAccessible::Name)
                  << iface->child(i)->text(QAccessible::Description);
        box->accept();
    });
    poll.start(10);
    showMessage(nullptr, message);
    QVERIFY(seen);
    QVERIFY(description.isEmpty());
    // The message must appear in exactly one of the gathered texts, so it is read only once.
    QCOMPARE(texts.count(message), 1);
    // The title is among the gathered texts.
    QVERIFY(texts.contains(QStringLiteral("MIRTA7")));
}

void AccessibilityTest::searchBoxIsNamedAndLabelledByItsButton() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    // The focus is moved away from the box first, so the later press can be seen to bring it back.
    run.control<QPlainTextEdit>("Text1")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
    QAccessibleInterface* box = accessible(run.control<QLineEdit>("Text2"));
    QAccessibleInterface* label = accessible(run.control<QPushButton>("Commandkensaku"));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("検索語"));
    QCOMPARE(label->text(QAccessible::Name), QStringLiteral("検索語(K)"));
    QCOMPARE(run.control<QPushButton>("Commandkensaku")->text(), QStringLiteral("検索語(&K)"));
    // The box is labelled by the button and the button labels the box, with one relation each way.
    const auto labelledBy = box->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.first().first, label);
    QCOMPARE(labelledBy.first().second, QAccessible::Label);
    const auto labelFor = label->relations(QAccessible::Labelled);
    QCOMPARE(labelFor.size(), 1);
    QCOMPARE(labelFor.first().first, box);
    // Still a push button with its access key; pressing it leads into the box.
    QCOMPARE(label->role(), QAccessible::PushButton);
    // Compared in the platform's native key text, as Qt reports the accelerator.
    QCOMPARE(label->text(QAccessible::Accelerator),
             QKeySequence(QStringLiteral("Alt+K")).toString(QKeySequence::NativeText));
    QVERIFY(label->state().focusable);
    QCOMPARE(label->actionInterface()->actionNames().first(), QAccessibleActionInterface::pressAction());
    label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
}

void AccessibilityTest::altKPutsTheFocusIntoTheSearchBox() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    QStringList focused;
    QObject listening;
    // Records every focus change, so the path can be checked and not only where it ends.
    connect(qApp, &QApplication::focusChanged, &listening,
            [&](QWidget*, QWidget* now) { focused << (now != nullptr ? now->objectName() : QString()); });
    // By its access key, straight from the result box: the button is never a stop on the way.
    run.control<QPlainTextEdit>("Text1")->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("Text1"));
    focused.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    QCOMPARE(focused, QStringList{"Text2"});
    // By a click, or Space once Tab has stopped on it.
    auto* label = run.control<QPushButton>("Commandkensaku");
    label->setFocus();
    QTRY_COMPARE(focusName(), QStringLiteral("Commandkensaku"));
    QTest::keyClick(label, Qt::Key_Space);
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    run.control<QPlainTextEdit>("Text1")->setFocus();
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_COMPARE(focusName(), QStringLiteral("Text2"));
    // It starts nothing: no search, no speech beyond the greeting.
    QVERIFY(run.control<QPlainTextEdit>("Text1")->toPlainText().isEmpty());
    // One engine log line, the greeting, and run.endCodes stays empty.
    QCOMPARE(home.engineLog().size(), 1);
    QVERIFY(run.endCodes.empty());
}

void AccessibilityTest::everyNameIsUniqueAndMarkedAsItsCaption() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    // The controls and the menu bar's items are one group a screen reader moves through; each menu another.
    QList<QStringList> groups{QStringList()};
    // Adds each name to the current group after checking it against its caption: no stray
    // ampersand, and when the caption has one, the name is the caption without it.
    const auto check = [&](QAccessibleInterface* iface, const QString& caption) {
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && !name.contains(u'&'), qPrintable(caption));
        // "(X)" shows only where the caption marks an access key.
        const qsizetype mark = caption.indexOf(u'&');
        if (mark >= 0)
            QCOMPARE(name, QString(caption).remove(mark, 1));
        else
            QVERIFY2(!name.contains(QRegularExpression(QStringLiteral("\\([A-Z]\\)"))), qPrintable(name));
        groups.last() << name;
    };
    for (QWidget* control :
         run.window().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        check(accessible(control), button != nullptr ? button->text() : QString());
    }
    QMenuBar* bar = run.window().menuBar();
    QAccessibleInterface* menuBar = accessible(bar);
    // The menu bar holds four menus.
    QCOMPARE(menuBar->childCount(), 4);
    for (int i = 0; i < menuBar->childCount(); ++i) check(menuBar->child(i), bar->actions().at(i)->text());
    for (const char* name : {"setteiMain", "setteiMN_0", "setteiMN_1", "setteiMN_2", "FUNCM"}) {
        auto* menu = run.window().findChild<QMenu*>(QString::fromLatin1(name));
        QAccessibleInterface* iface = accessible(menu);
        // Each menu starts a new group, since names need to be unique only among items a screen
        // reader moves through together.
        groups.append(QStringList());
        for (int i = 0; i < iface->childCount(); ++i) check(iface->child(i), menu->actions().at(i)->text());
    }
    for (const QStringList& group : groups)
        for (const QString& name : group) QVERIFY2(group.count(name) == 1, qPrintable(name));
    // The search box and its button are both in the first group, under distinct names.
    QVERIFY(groups.first().contains(QStringLiteral("検索語")) &&
            groups.first().contains(QStringLiteral("検索語(K)")));
}

void AccessibilityTest::menusByAccessKeys() {
    AppHome home;
    RunningApp run;
    QVERIFY(run.started);
    struct Path {
        QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* opens;
    };
    const Path paths[] = {
        {{{Qt::Key_S, Qt::AltModifier}}, "setteiMain"},
        {{{Qt::Key_S, Qt::AltModifier}, {Qt::Key_R, Qt::NoModifier}}, "setteiMN_0"},
        {{{Qt::Key_S, Qt::AltModifier}, {Qt::Key_P, Qt::NoModifier}}, "setteiMN_1"},
        {{{Qt::Key_S, Qt::AltModifier}, {Qt::Key_J, Qt::NoModifier}}, "setteiMN_2"},
        // The function-key menu's caption has no access key: it is the last menu, one Left from settings.
        {{{Qt::Key_S, Qt::AltModifier}, {Qt::Key_Left, Qt::NoModifier}}, "FUNCM"},
    };
    for (const Path& path : paths) {
        qInfo("menu %s", path.opens);
        // Each key goes to the open popup if there is one, else to the focused widget, and a popup
        // must be open after each key.
        for (const auto& [key, modifiers] : path.keys) {
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target != nullptr ? target : QApplication::focusWidget(), key, modifiers);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        }
        QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QString::fromLatin1(path.opens));
        // Escape closes one popup level at a time, until none is left.
        while (QApplication::activePopupWidget() != nullptr)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Re-activates the window if closing the menus left it without focus, so every path starts
        // from the same state.
        if (QApplication::focusWidget() == nullptr || !run.window().isActiveWindow())
            run.window().activateWindow();
    }
}

// Creates the application and runs each slot as a test; the moc include supplies the meta-object
// that Q_OBJECT needs.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
