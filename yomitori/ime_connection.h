#pragma once
// The converter's connection to its reading service, and the conversion of CP932 lines with it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "yomitori/grow_buffer.h"
#include "yomitori/reading_service.h"

namespace yomitori {

/// One per program run: the reading service and the buffer holding the last reading.
struct ImeConnection {
    std::unique_ptr<ReadingService> service;  ///< null when no service could be had
    GrowBuffer reading;                       ///< the last reading, zero-terminated
};

/// Takes the service into the connection (null when it could not be created); true when there is one.
bool openIme(ImeConnection& ime, std::unique_ptr<ReadingService> service);

/// Ends the service and frees the reading buffer.
void closeIme(ImeConnection& ime);

/// The CP932 reading of a CP932 text, or nothing. The reading lives in the connection's buffer until the
/// next call. Characters CP932 cannot hold come out as "?".
std::optional<std::string_view> getReading(ImeConnection& ime, std::string_view text);

/// Replaces the output's text with the line in which every kanji run is replaced by its reading; every
/// other byte passes unchanged. The service sees each run together with the text up to the next run.
void convertBySegments(ImeConnection& ime, GrowBuffer& output, std::string_view line);

/// Replaces the output's text with the reading of the whole line, or with the line when there is none.
void convertWholeLine(ImeConnection& ime, GrowBuffer& output, std::string_view line);

/// The CP932 text mapped by common::mapText with the flags; nothing when the flags are rejected.
/// Bytes that are not valid CP932 come out as "?".
std::optional<std::string> mapText(std::string_view text, std::uint32_t flags);

}  // namespace yomitori
