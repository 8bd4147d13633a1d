#pragma once
// Readings from a first source, with a second one for the kanji the first leaves unread.

#include <functional>
#include <memory>

#include "yomitori/reading_service.h"

namespace yomitori {

/// Opens the second source the first time a reading needs it; null when it cannot be had.
using OpenReadingService = std::function<std::unique_ptr<ReadingService>()>;

/// The first source's reading, in which every kanji run it left unread is read by the second source when
/// that one reads it to kana (no kanji left); otherwise the run stays as the first source left it. The
/// second source is opened at most once, when a reading first holds kanji.
std::unique_ptr<ReadingService> chainReadings(std::unique_ptr<ReadingService> first,
                                              OpenReadingService second);

}  // namespace yomitori
