#pragma once
// mirta7FormT: the one window — search box, buttons, check boxes, result box, menus and function keys.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "mirta7/adapters/qt/qt_result_view.h"
#include "mirta7/reading/reading_state.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mirta7 {

class MemoFile;
class Speaker;
class WordStore;
struct SearchState;

/// The reading actions the reading controller attaches; an unset one does nothing.
struct ReadingHooks {
    std::function<void()> readAloud;  ///< `yomiage`: read the whole result text
    std::function<void()> readDown;   ///< `ReadDown`: one line (or headword) downward
    std::function<void()> readUp;     ///< `ReadUp`: one line (or headword) upward
};

/// What the window works on. Everything is owned by the application and outlives the window.
struct WindowServices {
    Speaker& speaker;
    const WordStore& wordStore;
    SearchState& search;
    MemoFile& memo;
    ReadingState& reading;
    std::filesystem::path settingsFile;
    /// The exit steps (farewell, then the program ends); does not return in the running program.
    std::function<void()> exitProgram;
};

class mirta7FormT final : public QMainWindow {
    Q_OBJECT
  public:
    explicit mirta7FormT(WindowServices services, QWidget* parent = nullptr);
    ~mirta7FormT() override;

    /// `Text1` as the core sees it (CR LF line ends).
    ResultView& resultView() { return *resultView_; }
    void setReadingHooks(ReadingHooks hooks) { reading_ = std::move(hooks); }

    /// `showTitle`: the caption shows the version, the speed and the pitch.
    void showTitle();
    /// Puts the stored auto-read choice into `jidouchk` at start-up, without writing it back.
    void setStoredAutoRead(bool on);
    bool autoRead() const;
    /// `textFocus`: the focus into `Text1`; nothing when the window is not shown.
    void textFocus();

    /// Grabs the window as it stands into a PNG file; false when it cannot be written.
    bool saveScreenshot(const QString& file);

  signals:
    /// A new page stands in `Text1` and the focus is there (after a search and after `tsuzuki`).
    void pageShown();

  public slots:
    void searchClicked();     ///< `OK`
    void searchEntered();     ///< Enter in `Text2`
    void continueClicked();   ///< `tsuzuki`
    void stopClicked();       ///< `Chushi`, F8
    void spellClicked();      ///< `Command1`
    void readAloudClicked();  ///< `yomiage`
    void clearSearchBox();    ///< F1
    void saveMemo();          ///< `hozonM`
    void openMemo();          ///< `editerM`

  public:
    /// F2 and F3 (whole lines), F5 and F6 (headwords only): one line down or up.
    template <bool kDown, bool kHeadwordsOnly>
    void readLine();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void chooseSpeed(std::size_t index);
    void choosePitch(std::size_t index);
    void autoReadToggled(bool on);
    void showPage(const std::u16string& page);

    WindowServices services_;
    ReadingHooks reading_;
    std::unique_ptr<QtResultView> resultView_;
    QLineEdit* text2_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* tsuzuki_ = nullptr;
    QCheckBox* jidouchk_ = nullptr;
    QCheckBox* checkZ_ = nullptr;
    bool storingAutoRead_ = true;
    int stops_ = 0;  ///< stop actions so far; Enter's search keeps the place of a stop made during it
};

}  // namespace mirta7
