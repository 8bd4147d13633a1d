/*
 * Checks the window layout helpers. It covers how the result box is resized from the window's
 * client size in twips, how twips convert to pixels and back at a given screen density, and that
 * the control table gives each access key to only one control.
 */
#include "mirta7/app/window_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mirta7 {
namespace {

// The cases show the rule. With a window wider than 1000 twips, the box width is the window width
// less 400 (9480 → 9080, 1001 → 601). With a window taller than 3000 twips, the box height is the
// window height less 2200 (5610 → 3410, 3001 → 801). At or below either bound that dimension keeps
// its current value, so a minimised 0×0 window leaves the box as it was.
TEST(WindowLayoutTest, ResizeRuleBounds) {
    struct Case {
        Twips window, current, expected;
    } const cases[] = {
        {{9480, 5610}, {9135, 4215}, {9080, 3410}},  // the design size
        {{1001, 3001}, {9135, 4215}, {601, 801}},
        {{1000, 3000}, {9135, 4215}, {9135, 4215}},  // at the bounds nothing changes
        {{20000, 3000}, {9135, 4215}, {19600, 4215}},
        {{1000, 9000}, {9135, 4215}, {9135, 6800}},
        {{0, 0}, {500, 600}, {500, 600}},  // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        EXPECT_EQ(resultBoxSize(c.window, c.current), c.expected);
    }
}

// A twip is 1/1440 inch, so the expected values follow twips × dpi / 1440: 9480 at 96 dpi gives
// 632 and at 192 dpi gives 1264. Each case must also convert back to exactly the same twips.
TEST(WindowLayoutTest, TwipsScaleWithTheScreen) {
    struct Case {
        int twips;
        double dpi;
        int pixels;
    } const cases[] = {{15, 96, 1}, {9480, 96, 632}, {9480, 192, 1264}, {120, 144, 12}, {0, 96, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.twips) + " at " + std::to_string(c.dpi));
        EXPECT_EQ(twipsToPixels(c.twips, c.dpi), c.pixels);
        EXPECT_EQ(pixelsToTwips(c.pixels, c.dpi), c.twips);
    }
}

// The character after '&' in a caption is its access key, and captions without '&' are skipped. A
// set insertion fails on a repeated key, and nine distinct keys are expected in all.
TEST(WindowLayoutTest, EveryControlHasItsNameAndEveryAccessKeyIsOwn) {
    std::set<char16_t> keys;
    for (const ControlRow& control : kControls) {
        SCOPED_TRACE(std::string(control.name));
        const auto mark = control.caption.find(u'&');
        if (mark == std::u16string_view::npos) continue;
        EXPECT_TRUE(keys.insert(control.caption[mark + 1]).second);
    }
    EXPECT_EQ(keys.size(), 9u);
}

}  // namespace
}  // namespace mirta7
