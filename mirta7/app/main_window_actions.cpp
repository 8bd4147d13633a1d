// The window's event handlers: search, pages, settings, memo and the speech buttons.

#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "mirta7/app/main_window.h"
#include "mirta7/app/memo_file.h"
#include "mirta7/app/message_box.h"
#include "mirta7/app/settings.h"
#include "mirta7/dictionary/result_pages.h"
#include "mirta7/speech/speaker.h"
#include "mirta7/speech/speech_actions.h"
#include "mirta7/speech/voices.h"

namespace mirta7 {
namespace {

void runHook(const std::function<void()>& hook) {
    if (hook) hook();
}

/// Stores one setting; one that cannot be saved is reported as a failed memo save is (it holds for
/// this run all the same).
void storeOrReport(QWidget* window, const std::filesystem::path& file, std::string_view key,
                   std::u16string_view value) {
    const std::string problem = storeSetting(file, key, value);
    if (problem.empty()) return;
    showMessage(window, QStringLiteral("設定を保存できませんでした。\n%1\n%2")
                            .arg(QString::fromStdString(file.string()), QString::fromStdString(problem)));
}

}  // namespace

void mirta7FormT::showTitle() {
    const SpeechState& speech = services_.speaker.state();
    setWindowTitle(QString::fromStdU16String(titleText(speech.speechRate, speech.speechPitch)));
}

void mirta7FormT::setStoredAutoRead(bool on) {
    storingAutoRead_ = false;
    jidouchk_->setChecked(on);
    storingAutoRead_ = true;
}

bool mirta7FormT::autoRead() const { return jidouchk_->isChecked(); }

void mirta7FormT::textFocus() { resultView_->focus(); }

void mirta7FormT::showPage(const std::u16string& page) {
    resultView_->setText(page);
    tsuzuki_->setEnabled(services_.search.continueEnabled);
}

void mirta7FormT::searchClicked() {
    showPage(kensakuSBNEW0(services_.wordStore, services_.search, text2_->text().toStdU16String(),
                           checkZ_->isChecked()));
    services_.reading.downPos = services_.reading.upPos = 0;
    services_.speaker.state().spellWord.clear();
    textFocus();
    emit pageShown();
    resultView_->setCaret(resultView_->selectionStart());
}

void mirta7FormT::searchEntered() {
    const int stopsBefore = stops_;
    searchClicked();
    // A stop during the search's reading put the line reader at the stop place: F2 goes on from there.
    if (stops_ == stopsBefore) services_.reading.downPos = services_.reading.upPos = 0;
    textFocus();
    resultView_->setCaret(resultView_->selectionStart());
}

void mirta7FormT::continueClicked() {
    showPage(continuePage(services_.wordStore, services_.search));
    services_.reading.downPos = services_.reading.upPos = 0;
    resultView_->setCaret(resultView_->selectionStart());
    textFocus();
    emit pageShown();
}

void mirta7FormT::stopClicked() {
    ++stops_;
    const int position = stopReading(services_.speaker, *resultView_);
    services_.reading.downPos = services_.reading.upPos = position;
}

void mirta7FormT::spellClicked() { spellClick(services_.speaker, *resultView_); }

void mirta7FormT::readAloudClicked() { runHook(reading_.readAloud); }

void mirta7FormT::clearSearchBox() {
    text2_->clear();
    text2_->setFocus(Qt::ShortcutFocusReason);
}

template <bool kDown, bool kHeadwordsOnly>
void mirta7FormT::readLine() {
    services_.reading.headwordsOnly = kHeadwordsOnly;
    runHook(kDown ? reading_.readDown : reading_.readUp);
}
// The four function keys of the table in main_window.cpp.
template void mirta7FormT::readLine<true, false>();
template void mirta7FormT::readLine<false, false>();
template void mirta7FormT::readLine<true, true>();
template void mirta7FormT::readLine<false, true>();

void mirta7FormT::chooseSpeed(std::size_t index) {
    SpeechState& speech = services_.speaker.state();
    speech.speechRate = std::u16string(kSpeedItems[index].value);
    storeOrReport(this, services_.settingsFile, kSpeedKey, speech.speechRate);
    showTitle();
    textFocus();
}

void mirta7FormT::choosePitch(std::size_t index) {
    SpeechState& speech = services_.speaker.state();
    speech.speechPitch = std::u16string(kPitchItems[index].value);
    storeOrReport(this, services_.settingsFile, kPitchKey, speech.speechPitch);
    showTitle();
    textFocus();
}

void mirta7FormT::autoReadToggled(bool on) {
    if (!storingAutoRead_) return;
    storeOrReport(this, services_.settingsFile, kAutoReadKey, on ? u"1" : u"0");
    // The box announces its new state only after this signal returns; the focus leaves it afterwards,
    // so a screen reader speaks the new state on the box, not the old one.
    QMetaObject::invokeMethod(this, &mirta7FormT::textFocus, Qt::QueuedConnection);
}

void mirta7FormT::saveMemo() {
    MemoFile& memo = services_.memo;
    switch (memo.save(resultView_->text())) {
        case MemoSave::Nothing:
            break;
        case MemoSave::Saved:
            services_.speaker.sayFixed(u"hozon simasita.", kEsperantoVoice);
            break;
        case MemoSave::Failed:
            // Never confirm a save that did not happen: the user hears nothing and reads why.
            showMessage(this, QStringLiteral("メモを保存できませんでした。\n%1\n%2")
                                  .arg(QString::fromStdString(memo.path().string()),
                                       QString::fromStdString(memo.error())));
            break;
    }
}

void mirta7FormT::openMemo() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(services_.memo.path().string())));
}

bool mirta7FormT::saveScreenshot(const QString& file) { return grab().save(file, "PNG"); }

}  // namespace mirta7
