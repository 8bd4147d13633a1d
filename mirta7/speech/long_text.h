#pragma once
// Texts too long for one engine command line, cut into pieces that fit.

#include <cstddef>
#include <string_view>
#include <vector>

namespace mirta7 {

/// The most UTF-8 bytes of text one engine process is given. The system takes at most 128 KiB for a
/// single argument; a quarter of that leaves room for everything else on the command line.
inline constexpr std::size_t kMaxPieceBytes = 32 * 1024;

/// The text cut into pieces of at most maxBytes UTF-8 bytes each, in order; together they are the whole
/// text. A piece ends after the last blank (space, tab, line break, ideographic space) that still fits;
/// a stretch without one is cut where the limit falls, never inside a surrogate pair. A text that fits
/// is one piece; an empty text has none.
std::vector<std::u16string_view> longTextPieces(std::u16string_view text,
                                                std::size_t maxBytes = kMaxPieceBytes);

}  // namespace mirta7
