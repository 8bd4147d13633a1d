#include "yomitori/ime_connection.h"

#include "common/cp932.h"
#include "common/lcmap.h"
#include "yomitori/kanji.h"

namespace yomitori {

bool openIme(ImeConnection& ime, std::unique_ptr<ReadingService> service) {
    ime.service = std::move(service);
    ime.reading.release();
    return ime.service != nullptr;
}

void closeIme(ImeConnection& ime) {
    ime.service.reset();
    ime.reading.release();
}

std::optional<std::string_view> getReading(ImeConnection& ime, std::string_view text) {
    if (!ime.service) return std::nullopt;
    const std::optional<std::u16string> reading = ime.service->reading(common::decodeCp932(text));
    if (!reading) return std::nullopt;
    ime.reading.setText(common::encodeCp932(*reading));
    return ime.reading.text();
}

void convertBySegments(ImeConnection& ime, GrowBuffer& output, std::string_view line) {
    std::size_t p = findKanji(line, 0);
    // Built apart and set once: growing the output to the exact length at every run would copy a long
    // line once per run.
    std::string converted(line.substr(0, p));
    converted.reserve(line.size() * 2);
    GrowBuffer combined;  // the run's reading is cut from it once the tail has been read
    while (p < line.size()) {
        const std::size_t e = skipKanji(line, p);
        const std::size_t n = findKanji(line, e);
        const std::string_view run = line.substr(p, e - p);
        const std::string_view following = line.substr(e, n - e);

        const auto whole = getReading(ime, line.substr(p, n - p));
        bool read = whole.has_value();
        if (read) combined.setText(*whole);
        std::size_t tailLength = 0;
        if (read && !following.empty()) {
            const auto tail = getReading(ime, following);
            read = tail.has_value();
            if (read) tailLength = tail->size();
        }
        // Without a reading for either piece, or with a tail reading longer than the whole, the run
        // stays as it stood: nothing of the line is lost.
        read = read && tailLength <= combined.text().size();
        converted += read ? combined.text().substr(0, combined.text().size() - tailLength) : run;
        converted += following;
        p = n;
    }
    output.setText(converted);
}

void convertWholeLine(ImeConnection& ime, GrowBuffer& output, std::string_view line) {
    const auto reading = getReading(ime, line);
    output.setText(reading ? *reading : line);
}

std::optional<std::string> mapText(std::string_view text, std::uint32_t flags) {
    const auto mapped = common::mapText(common::decodeCp932(text), flags);
    if (!mapped) return std::nullopt;
    return common::encodeCp932(*mapped);
}

}  // namespace yomitori
