#pragma once
// The source of kana readings behind the converter's connection.

#include <optional>
#include <string>
#include <string_view>

namespace yomitori {

/// Gives the kana reading of a whole text. One service serves a whole run of the program.
class ReadingService {
  public:
    virtual ~ReadingService() = default;

    /// The reading of the text, or nothing when the service has none. Characters without a reading come
    /// back as they stood, so the reading of a text followed by more text ends with the reading of that
    /// more text wherever the service reads the pieces alike.
    virtual std::optional<std::u16string> reading(std::u16string_view text) = 0;
};

}  // namespace yomitori
