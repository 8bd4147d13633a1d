/*
 * Builds the program's one window from tables. Each row of kControls gives a control's kind,
 * object name, caption, font size and place in twips, turned into pixels with the screen's logical
 * DPI. The constructor builds the controls, then the menus, then makes every push button act on
 * its access key at once, and finally sizes and places the window. Controls are found again by
 * object name to connect their signals to the handlers in main_window_actions.cpp, and the
 * function keys are menu actions whose shortcuts work across the window. A resize keeps the result
 * box fitted through resultBoxSize, and closing the window runs the exit steps.
 */
#include "mirta7/app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "mirta7/app/accessible_line_edit.h"
#include "mirta7/app/instant_access_key.h"
#include "mirta7/app/label_button.h"
#include "mirta7/app/settings.h"
#include "mirta7/app/window_layout.h"

// The icon lives in a static library, whose resources must be registered by hand.
static void registerResources() { Q_INIT_RESOURCE(mirta7); }

namespace mirta7 {
namespace {

/// A function-key item of the menu `FUNCM`.
struct FunctionKeyItem {
    const char* name;
    std::u16string_view caption;
    Qt::Key key;
    void (mirta7FormT::*action)();
};

// Each entry becomes an action named `name` in the FUNCM menu, with `key` as its shortcut and
// `action` as the member it calls. readLine's arguments are <downward, headwords only>, so F6 is
// <false, true>.
constexpr std::array<FunctionKeyItem, 6> kFunctionKeys{{
    {"F1", u"検索語クリア", Qt::Key_F1, &mirta7FormT::clearSearchBox},
    {"F2", u"下方向に1行読む", Qt::Key_F2, &mirta7FormT::readLine<true, false>},
    {"F3", u"上方向に1行読む", Qt::Key_F3, &mirta7FormT::readLine<false, false>},
    {"F5", u"見出しのみ下方向に読む", Qt::Key_F5, &mirta7FormT::readLine<true, true>},
    {"F6", u"見出しのみ上方向に読む", Qt::Key_F6, &mirta7FormT::readLine<false, true>},
    {"F8", u"読み上げ中止", Qt::Key_F8, &mirta7FormT::stopClicked},
}};

/// The search box's own name; its label, the button "検索語(&K)", carries the access key.
constexpr std::u16string_view kSearchBoxName = u"検索語";

// The length is passed, so a view needs no terminating NUL.
QString qs(std::u16string_view text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

/// What a screen reader says for a caption: the caption without its access-key mark.
QString spokenName(std::u16string_view caption) { return qs(caption).remove(QLatin1Char('&')); }

/// A Japanese Gothic face of the system, proportional first, as the window was drawn with.
QFont gothicFont(double pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")});
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

// CustomizeWindowHint keeps only the hints listed: a title, a system menu, minimise and close,
// with no maximise button.
mirta7FormT::mirta7FormT(WindowServices services, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("mirta7FormT"));
    setWindowTitle(QStringLiteral("MIRTA7  "));
    // Registered before the icon below is loaded from that resource path.
    registerResources();
    installAccessibleInterfaces();
    setWindowIcon(QIcon(QStringLiteral(":/mirta7/mirta7.svg")));
    setFont(gothicFont(kWindowPointSize));
    buildControls();
    buildMenus();
    // Run after both builders so that every push button is found, the LabelButton among them. The
    // filter sees the LabelButton's access key first, and the click it makes moves the focus to
    // the buddy.
    for (QPushButton* button : findChildren<QPushButton*>()) actOnAccessKeyPress(*button);

    const double dpi = logicalDpiX();
    // kWindowSize is the outer size, but resize sets the size inside the frame, so the estimated
    // frame is taken off first. Both axes use the horizontal DPI.
    resize(twipsToPixels(kWindowSize.width - kFrameAllowance.width, dpi),
           twipsToPixels(kWindowSize.height - kFrameAllowance.height, dpi));
    move(twipsToPixels(kWindowPlace.width, dpi), twipsToPixels(kWindowPlace.height, dpi));
}

mirta7FormT::~mirta7FormT() = default;

void mirta7FormT::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    const double dpi = logicalDpiX();

    QWidget* previous = nullptr;
    LabelButton* searchBoxLabel = nullptr;
    // The table's order is the creation order and, through `previous`, the Tab order.
    for (const ControlRow& row : kControls) {
        QWidget* control = nullptr;
        switch (row.kind) {
            case ControlKind::SearchBox:
                control = text2_ = new QLineEdit(client);
                control->setAccessibleName(qs(kSearchBoxName));
                break;
            case ControlKind::SearchBoxLabel:
                control = searchBoxLabel = new LabelButton(qs(row.caption), client);
                break;
            case ControlKind::Button:
                control = new QPushButton(qs(row.caption), client);
                break;
            case ControlKind::CheckBox:
                control = new QCheckBox(qs(row.caption), client);
                break;
            case ControlKind::ResultBox:
                control = text1_ = new QPlainTextEdit(client);
                text1_->setReadOnly(true);
                // Locked, yet the caret moves and text can be selected, so the user can read by keyboard.
                text1_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
                text1_->setTabChangesFocus(true);
                text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                text1_->setAccessibleName(QStringLiteral("検索結果"));
                break;
        }
        // The names set here are what findChild looks up below. The loop must have made the search
        // box, its label and the result box, since text2_, searchBoxLabel and text1_ are
        // dereferenced after it.
        control->setObjectName(QString::fromLatin1(row.name.data(), qsizetype(row.name.size())));
        // A row with a caption gets that caption, less the '&', as its spoken name, replacing any
        // name set above.
        if (!row.caption.empty()) control->setAccessibleName(spokenName(row.caption));
        control->setFont(gothicFont(row.pointSize));
        control->setGeometry(twipsToPixels(row.left, dpi), twipsToPixels(row.top, dpi),
                             twipsToPixels(row.width, dpi), twipsToPixels(row.height, dpi));
        // StrongFocus lets both Tab and a click give the focus, to the check boxes and buttons
        // too.
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
    // Set after the loop, as the label's row may come before the search box's.
    searchBoxLabel->setBuddy(text2_);
    resultView_ = std::make_unique<QtResultView>(*text1_);

    const auto button = [client](const char* name) { return client->findChild<QPushButton*>(name); };
    tsuzuki_ = button("tsuzuki");
    jidouchk_ = client->findChild<QCheckBox*>(QStringLiteral("jidouchk"));
    checkZ_ = client->findChild<QCheckBox*>(QStringLiteral("CheckZ"));

    connect(text2_, &QLineEdit::returnPressed, this, &mirta7FormT::searchEntered);
    connect(button("OK"), &QPushButton::clicked, this, &mirta7FormT::searchClicked);
    connect(button("yomiage"), &QPushButton::clicked, this, &mirta7FormT::readAloudClicked);
    connect(tsuzuki_, &QPushButton::clicked, this, &mirta7FormT::continueClicked);
    connect(button("Chushi"), &QPushButton::clicked, this, &mirta7FormT::stopClicked);
    connect(button("Commandx"), &QPushButton::clicked, this, [this] { services_.exitProgram(); });
    connect(button("Command1"), &QPushButton::clicked, this, &mirta7FormT::spellClicked);
    // Ticking CheckZ sends the focus back to the search box so typing goes on.
    connect(checkZ_, &QCheckBox::clicked, this, [this] { text2_->setFocus(Qt::OtherFocusReason); });
    connect(jidouchk_, &QCheckBox::toggled, this, &mirta7FormT::autoReadToggled);
}

void mirta7FormT::buildMenus() {
    const auto menu = [](QMenu* parent, const char* name, std::u16string_view caption) {
        QMenu* item = parent->addMenu(qs(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setAccessibleName(spokenName(caption));
        return item;
    };
    const auto action = [this](QWidget* parent, const QString& name, std::u16string_view caption) {
        auto* item = new QAction(qs(caption), parent);
        item->setObjectName(name);
        parent->addAction(item);
        return item;
    };

    QMenu* settings = menuBar()->addMenu(qs(u"設定(&S)"));
    settings->setObjectName(QStringLiteral("setteiMain"));
    settings->setAccessibleName(spokenName(u"設定(&S)"));
    QMenu* speed = menu(settings, "setteiMN_0", u"速度(&R)");
    for (std::size_t i = 0; i < kSpeedItems.size(); ++i)
        connect(action(speed, QStringLiteral("hayasa_%1").arg(i), kSpeedItems[i].caption),
                &QAction::triggered, this, [this, i] { chooseSpeed(i); });
    QMenu* pitch = menu(settings, "setteiMN_1", u"ピッチ(&P)");
    for (std::size_t i = 0; i < kPitchItems.size(); ++i)
        connect(action(pitch, QStringLiteral("pitchm_%1").arg(i), kPitchItems[i].caption),
                &QAction::triggered, this, [this, i] { choosePitch(i); });
    QMenu* autoReadMenu = menu(settings, "setteiMN_2", u"自動読み上げ(&J)");
    // Item 1 ticks the box and any other item clears it. toggled is emitted only on a change, so
    // choosing the current state stores nothing.
    for (std::size_t i = 0; i < kAutoReadItems.size(); ++i)
        connect(action(autoReadMenu, QStringLiteral("setteiMJ_%1").arg(i), kAutoReadItems[i]),
                &QAction::triggered, this, [this, i] { jidouchk_->setChecked(i == 1); });

    connect(action(menuBar(), QStringLiteral("hozonM"), u"保存(&W)"), &QAction::triggered, this,
            &mirta7FormT::saveMemo);
    connect(action(menuBar(), QStringLiteral("editerM"), u"ｴﾃﾞｨﾀ(&R)"), &QAction::triggered, this,
            &mirta7FormT::openMemo);

    QMenu* keys = menuBar()->addMenu(qs(u"ﾌｧﾝｸｼｮﾝｷｰ"));
    keys->setObjectName(QStringLiteral("FUNCM"));
    keys->setAccessibleName(qs(u"ﾌｧﾝｸｼｮﾝｷｰ"));
    for (const FunctionKeyItem& key : kFunctionKeys) {
        QAction* item = action(keys, QString::fromLatin1(key.name), key.caption);
        item->setShortcut(QKeySequence(key.key));
        // The keys work wherever the focus is in the window, with the menu closed.
        item->setShortcutContext(Qt::WindowShortcut);
        addAction(item);
        connect(item, &QAction::triggered, this, key.action);
    }
}

void mirta7FormT::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const double dpi = logicalDpiX();
    // The rule is written for the outer size; a frame the window system has not reported yet is estimated.
    const QSize frame = frameGeometry().size() - geometry().size();
    const Twips outer = frame.isEmpty() ? Twips{pixelsToTwips(width(), dpi) + kFrameAllowance.width,
                                                pixelsToTwips(height(), dpi) + kFrameAllowance.height}
                                        : Twips{pixelsToTwips(frameGeometry().width(), dpi),
                                                pixelsToTwips(frameGeometry().height(), dpi)};
    // resultBoxSize takes the outer size and the box's present size in twips; its answer is turned
    // back into pixels.
    const Twips box =
        resultBoxSize(outer, {pixelsToTwips(text1_->width(), dpi), pixelsToTwips(text1_->height(), dpi)});
    text1_->resize(twipsToPixels(box.width, dpi), twipsToPixels(box.height, dpi));
}

void mirta7FormT::closeEvent(QCloseEvent* event) {
    // Accepted first, then the exit steps run, which by WindowServices' contract do not return in
    // the running program.
    event->accept();
    services_.exitProgram();
}

}  // namespace mirta7
