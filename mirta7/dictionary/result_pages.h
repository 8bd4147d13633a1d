#pragma once
// The search and its pages of results: what the search box, the OK button and the continue button do to
// the word store.

#include <cstddef>
#include <string>
#include <string_view>

#include "mirta7/dictionary/word_store.h"

namespace mirta7 {

/// The search state the window keeps for the whole run and reads after each page.
struct SearchState {
    std::u16string searchKey;     ///< what an entry's key must contain; "*" lists every entry
    std::u16string searchTail;    ///< empty, or the ending (with ";") of the form found through searchKey
    std::size_t resumeIndex = 0;  ///< index of the entry where the next page starts
    bool continueEnabled = true;  ///< `tsuzuki`: enabled when the window opens and after a full page
};

/// A full page stops after the entry that makes it hold more than this many entries ...
inline constexpr std::size_t kPageHitLimit = 15;
/// ... or more than this many UTF-16 code units (1100 bytes), line ends included.
inline constexpr std::size_t kPageUnitLimit = 550;

inline constexpr std::u16string_view kLineBreak = u"\r\n";
/// The last line of a full page: the page-end mark and its line break.
inline constexpr std::u16string_view kContinuationLine = u" ( 続く ) \r\n";
/// The page-end mark as the line reader finds it in a line.
inline constexpr std::u16string_view kPageEndMark = kContinuationLine.substr(0, kContinuationLine.size() - 2);
/// The word of the mark, as the choice of a reading loop looks for it.
inline constexpr std::u16string_view kPageEndWord = kPageEndMark.substr(3, 2);
/// The first page when nothing matched.
inline constexpr std::u16string_view kNotFoundPage = u"見つかりません\r\n";
/// A continuation page when nothing more matched.
inline constexpr std::u16string_view kSearchCompletePage = u" (検索完了)\r\n";

/// `kensakuSBNEW0`: a new search for the typed text (prefixSearch: the prefix check box). Sets the pattern,
/// resumeIndex and the continue button, and returns the first page, or kNotFoundPage.
std::u16string kensakuSBNEW0(const WordStore& store, SearchState& state, std::u16string_view typed,
                             bool prefixSearch);

/// The click of `tsuzuki`: the next page from resumeIndex, or kSearchCompletePage.
std::u16string continuePage(const WordStore& store, SearchState& state);

/// `kensakuSBNEW02`: the entries from index `start` on that match the pattern, each followed by CR LF, up to
/// a full page, which ends with kContinuationLine, enables the continue button and moves resumeIndex after
/// its last entry. A page that reaches the end of the store leaves the button disabled and resumeIndex as
/// it was. Keys made only of characters up to "z" search the headwords, any other the glosses.
std::u16string kensakuSBNEW02(const WordStore& store, SearchState& state, std::size_t start);

/// Whether an entry key matches the pattern (key, tail), the key not being "*".
bool keyMatches(std::u16string_view entryKey, std::u16string_view searchKey, std::u16string_view searchTail);

}  // namespace mirta7
