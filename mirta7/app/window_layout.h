#pragma once
// The window's controls and sizes, in twips as they were designed, and the resize rule.

#include <array>
#include <string_view>

namespace mirta7 {

/// A size or position in twips (1440 a logical inch).
struct Twips {
    int width = 0;
    int height = 0;
    bool operator==(const Twips&) const = default;
};

/// `SearchBoxLabel` is the button that stands before the search box as its label.
enum class ControlKind { SearchBox, SearchBoxLabel, Button, ResultBox, CheckBox };

struct ControlRow {
    std::string_view name;  ///< object name
    ControlKind kind;
    std::u16string_view caption;   ///< "&" marks the access key
    int left, top, width, height;  ///< twips, inside the window's client area under the menu bar
    double pointSize;
};

/// Every control, in tab order.
inline constexpr std::array<ControlRow, 11> kControls{{
    {"Text2", ControlKind::SearchBox, u"", 1200, 120, 2775, 345, 9.75},
    {"OK", ControlKind::Button, u"OK(&O)", 4080, 120, 720, 300, 9},
    {"yomiage", ControlKind::Button, u"読み上げ(&Y)", 4920, 120, 1095, 300, 8.25},
    {"tsuzuki", ControlKind::Button, u"続き(&N)", 6240, 120, 735, 300, 9},
    {"Chushi", ControlKind::Button, u"中止(&A)", 7200, 120, 800, 300, 9},
    {"Commandkensaku", ControlKind::SearchBoxLabel, u"検索語(&K)", 120, 120, 975, 300, 8.25},
    {"Commandx", ControlKind::Button, u"終了(&X)", 8280, 120, 975, 300, 8.25},
    {"Text1", ControlKind::ResultBox, u"", 120, 1080, 9135, 4215, 11.25},
    {"jidouchk", ControlKind::CheckBox, u"自動読上げ(&J)", 1560, 600, 1575, 195, 9.75},
    {"CheckZ", ControlKind::CheckBox, u"前方一致(&Z)", 120, 600, 1335, 255, 9},
    {"Command1", ControlKind::Button, u"スペル(&L)", 3240, 600, 1095, 300, 8.25},
}};

/// The window's outer size and place as designed.
inline constexpr Twips kWindowSize{9480, 5610};
inline constexpr Twips kWindowPlace{2055, 2625};
/// Title bar, borders and menu bar around the client area, for a window whose frame is not known yet.
inline constexpr Twips kFrameAllowance{120, 570};
/// Font of the window itself.
inline constexpr double kWindowPointSize = 8.25;

/// Twips per pixel at 96 dots an inch.
inline constexpr double kTwipsPerPixel = 15.0;

/// Twips to pixels on a screen of the given logical dots per inch.
constexpr int twipsToPixels(int twips, double logicalDpi) {
    const double pixels = twips / kTwipsPerPixel * logicalDpi / 96.0;
    return static_cast<int>(pixels + (pixels < 0 ? -0.5 : 0.5));
}

/// Pixels to twips, the inverse.
constexpr int pixelsToTwips(int pixels, double logicalDpi) {
    const double twips = pixels * kTwipsPerPixel * 96.0 / logicalDpi;
    return static_cast<int>(twips + (twips < 0 ? -0.5 : 0.5));
}

/// `CHANGSIZ`: the result box's size for an outer window size. A window not wider than 1000 twips keeps
/// the box's width, one not higher than 3000 twips its height.
constexpr Twips resultBoxSize(Twips window, Twips current) {
    return {window.width > 1000 ? window.width - 400 : current.width,
            window.height > 3000 ? window.height - 2200 : current.height};
}

}  // namespace mirta7
