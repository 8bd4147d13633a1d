#pragma once
// Reading the result box aloud: the reading loops, the line reader of the function keys, the line
// speaker and the voice markup. Every wait for the engine may run other window actions (stop, spell, a
// function key, another click of the read button, a new search), so the box's text is read afresh at
// every step and nothing is assumed to stay put across a call that speaks.

#include <string>
#include <string_view>

#include "mirta7/labels/label_table.h"
#include "mirta7/ports/kana_converter.h"
#include "mirta7/ports/result_view.h"
#include "mirta7/reading/reading_state.h"
#include "mirta7/reading/utterance_scan.h"
#include "mirta7/speech/speaker.h"

namespace mirta7 {

/// Holds references only; the window owns the view, the speaker (with the speech state), the converter,
/// the label table and the reading state.
class ReadingController {
  public:
    ReadingController(ResultView& view, Speaker& speaker, KanaConverter& converter,
                      const LabelTable& labelTable, ReadingState& state);

    /// The read button and auto-read: cuts off the piece being spoken, then reads the text from the
    /// caret with the loop the text needs (chooseLoop) and currentVoice. During a reading this only cuts
    /// the piece short, and the running reading goes on with its next piece.
    void readAloud();

    /// The loops: from the selection start to the end of the text, each utterance highlighted while it
    /// is spoken by speakLine (mixed) or speakMarkup (plain), as long as stopFlag stays 0. At the end
    /// the caret goes to 0; after a stop it stays where the stop put it. The plain loop, started at the
    /// top, first resets markupMode and the voice aliases. Returns at once while another loop runs.
    void readMixedText(Voice& voice);
    void readPlainText(Voice& voice);

    /// F2 and F5: select the line at downPos (with the blank lines after it) and speak it; past the last
    /// line, the last line again. A last line without a line break is read up to the end of the text.
    void ReadDown();

    /// F3 and F6: select the line before upPos, skipping blank lines, and speak it; at the top, say
    /// " sentoo desu." and select the first line again.
    void ReadUp();

    /// The stop button and F8: the stop action, with downPos and upPos set to where the caret is put.
    void stop();

    /// Speaks one line or utterance: a headword before ":" with "eo" (it becomes spellWord), the rest
    /// with its labels expanded, Latin text through speakMixed and Japanese through speakJapanese.
    /// Text before the ":" that holds Japanese is no headword: the whole utterance is then gloss.
    void speakLine(std::u16string_view text, const Voice& voice);

    /// Speaks one utterance of the plain loop, honouring the "#MLTAP#" voice markup; a voice change
    /// lands in currentVoice and in `voice`.
    void speakMarkup(std::u16string_view utterance, Voice& voice);

    /// Speaks a text in pieces, passages in round or angle brackets at the lower pitch; a bracket left
    /// open keeps markupMode's bracketOpen set.
    void speakBracketed(std::u16string_view text, const Voice& voice);

  private:
    void readLoop(ReadingLoop loop, Voice& voice);
    void speakSelectedLine(std::u16string_view line, bool headwordsOnly);
    /// speakLine after the headword: labels expanded, then the Latin and Japanese paths.
    void speakGloss(std::u16string_view text, const Voice& voice);
    void speakLineRuns(std::u16string_view text);
    /// Selects within the text (start and length clipped to it) and returns the selected text.
    std::u16string selectWithin(const std::u16string& text, int start, int length);

    ResultView& view_;
    Speaker& speaker_;
    KanaConverter& converter_;
    const LabelTable& labelTable_;
    ReadingState& state_;
};

}  // namespace mirta7
