#pragma once
// Fast search for one pattern through a long UTF-16 text (the keys of the whole store).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirta7 {

/// Boyer-Moore-Horspool over UTF-16 code units, its shift table indexed by the low byte of a unit (where
/// two units share a byte the smaller shift is kept, which stays correct).
class TextFinder {
  public:
    explicit TextFinder(std::u16string_view pattern);

    /// The first position at or after `from` where the pattern starts, or npos. An empty pattern is found at
    /// `from` itself.
    std::size_t find(std::u16string_view text, std::size_t from) const;

    std::size_t size() const { return pattern_.size(); }

  private:
    std::u16string pattern_;
    std::array<std::uint32_t, 256> shift_{};
};

}  // namespace mirta7
