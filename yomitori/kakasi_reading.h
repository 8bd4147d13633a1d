#pragma once
// Readings from KAKASI's kanji dictionary, for what MeCab's dictionary cannot read.

#include <memory>

#include "yomitori/reading_service.h"

namespace yomitori {

/// Opens KAKASI (kanji to hiragana, EUC-JP through its library). KAKASI keeps its options and its open
/// dictionary in process-wide state, so only one such service may be alive at a time: null while another
/// one is, when one of its dictionaries cannot be read ($KANWADICTPATH, $ITAIJIDICTPATH or their
/// installed places), or when KAKASI refuses to start. Its readings give nothing for a text EUC-JP cannot
/// hold.
std::unique_ptr<ReadingService> openKakasiReading();

}  // namespace yomitori
