#pragma once
// A digit string read as a Japanese number in Esperanto spelling.

#include <string>
#include <string_view>

namespace mirta7 {

/// A digit string (ASCII or full-width digits, commas allowed and ignored) read as a Japanese number in
/// Esperanto spelling, ending in " ,": "1234" gives "sen nihyakusanzyuyonn ,", "0" gives "zero ,".
/// Each place contributes on its own (no grouping by ten-thousands); a zero contributes nothing.
/// Strings of more than 11 digits, and strings holding anything but digits and commas (a "." or "-"),
/// are read digit by digit: "icxi ni ... ,".
std::u16string readNumber(std::u16string_view digits);

}  // namespace mirta7
