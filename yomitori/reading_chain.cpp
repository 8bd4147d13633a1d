/*
 * Passes every text to the first service. The second service is involved only when the first's
 * reading still holds kanji. In that case the reading is split into alternating runs: non-kanji
 * runs are copied, and each maximal kanji run is sent alone to the second service, which is opened
 * lazily and at most once. A failed first reading gives nothing. A kanji-free reading, or a second
 * service that cannot be opened, leaves the first's reading unchanged.
 */
#include "yomitori/reading_chain.h"

#include <optional>
#include <string>

#include "yomitori/kanji.h"

namespace yomitori {
namespace {

class ReadingChain final : public ReadingService {
  public:
    ReadingChain(std::unique_ptr<ReadingService> first, OpenReadingService second)
        : first_(std::move(first)), openSecond_(std::move(second)) {}

    std::optional<std::u16string> reading(std::u16string_view text) override {
        std::optional<std::u16string> read = first_->reading(text);
        // second() comes last, so the second service is not opened while readings hold no kanji.
        if (!read || !holdsKanji(*read) || !second()) return read;
        std::u16string out;
        out.reserve(read->size());
        std::size_t pos = 0;
        while (pos < read->size()) {
            // Example: for X漢字Y, "X" is copied, "漢字" goes to the second service, then "Y" is
            // copied.
            std::size_t end = pos;
            while (end < read->size() && isKanjiCharacter((*read)[end])) ++end;
            if (end == pos) {
                while (end < read->size() && !isKanjiCharacter((*read)[end])) ++end;
                out.append(*read, pos, end - pos);
            } else {
                const std::u16string_view run = std::u16string_view(*read).substr(pos, end - pos);
                const std::optional<std::u16string> runReading = second_->reading(run);
                // A second reading that is missing, empty or still holding kanji is discarded; the
                // run stays as the first source gave it.
                out += (runReading && !runReading->empty() && !holdsKanji(*runReading)) ? *runReading
                                                                                        : std::u16string(run);
            }
            pos = end;
        }
        return out;
    }

  private:
    // A null result is kept because secondTried_ blocks a retry, so each later reading returns the
    // first's text.
    ReadingService* second() {
        if (!secondTried_) {
            secondTried_ = true;
            second_ = openSecond_();
        }
        return second_.get();
    }

    std::unique_ptr<ReadingService> first_;
    OpenReadingService openSecond_;
    std::unique_ptr<ReadingService> second_;
    bool secondTried_ = false;
};

}  // namespace

std::unique_ptr<ReadingService> chainReadings(std::unique_ptr<ReadingService> first,
                                              OpenReadingService second) {
    // With no first service there is no chain, and the opener is never called.
    if (!first) return nullptr;
    return std::make_unique<ReadingChain>(std::move(first), std::move(second));
}

}  // namespace yomitori
