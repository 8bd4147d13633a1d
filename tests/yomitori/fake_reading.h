/*
 * Lets tests drive an ImeConnection without a real dictionary: only exact keys of the table are
 * answered, and every call, found or not, counts.
 */
#pragma once
// A reading service that answers from a table and counts its calls.

#include <map>
#include <string>

#include "yomitori/reading_service.h"

namespace yomitori::testing {

class FakeReading final : public ReadingService {
  public:
    explicit FakeReading(std::map<std::u16string, std::u16string> readings, int* calls = nullptr)
        : readings_(std::move(readings)), calls_(calls) {}

    std::optional<std::u16string> reading(std::u16string_view text) override {
        if (calls_) ++*calls_;
        const auto found = readings_.find(std::u16string(text));
        if (found == readings_.end()) return std::nullopt;
        return found->second;
    }

  private:
    std::map<std::u16string, std::u16string> readings_;
    // May be null; when set, the caller owns it and it must outlive the object.
    int* calls_;
};

}  // namespace yomitori::testing
