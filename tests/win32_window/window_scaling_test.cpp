/*
 * Builds the main window directly for several densities, without the session or the fixture, and
 * compares the result with the template scaled by the same factor. The density is an argument of
 * the build call, so no screen of that density is needed. Frame, control places and fonts are
 * checked in turn for each density.
 */
#include "win32_window/main_window.h"
#include "win32_window/main_window_builder.h"
#include "window_model/window_template.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace zorvane::testing {
namespace {

RECT placeInFrame(HWND control, HWND frame)
{
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

int fontHeightOf(HWND control)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

// Built for a denser screen, the window is the template's layout at that density: the frame's
// size and centring, every control's place and size, and the template fonts, all in proportion.
TEST(WindowScaling, TheLayoutAndFontsGrowWithTheScreensDensity)
{
    // The fraction is the density over 96 in lowest terms: 144 / 96 is 3 / 2.
    const struct {
        int dpi;
        int numerator;
        int denominator;
    } densities[] = {{96, 1, 1}, {144, 3, 2}, {192, 2, 1}};
    const WindowTemplate& layout = mainWindowTemplate();
    for (const auto& density : densities) {
        SCOPED_TRACE(density.dpi);
        // Multiplies before dividing and drops the remainder: at 144, 25 pixels become 75 / 2 =
        // 37. Dividing first would lose more.
        const auto scaled = [&](int pixels) { return pixels * density.numerator / density.denominator; };
        win32_simulator::MainWindow window(layout, [](ControlRole) {});
        ASSERT_TRUE(
            win32_simulator::MainWindowBuilder::build(window, GetModuleHandleW(nullptr), density.dpi));

        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        EXPECT_EQ(outer.right - outer.left, scaled(layout.window.outerWidth));
        EXPECT_EQ(outer.bottom - outer.top, scaled(layout.window.outerHeight));
        // The width is scaled before it is taken from the screen's; scaling the template's centred
        // position would give another place.
        EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - scaled(layout.window.outerWidth)) / 2);
        EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - scaled(layout.window.outerHeight)) / 2);

        for (const ControlTemplate& control : layout.controls) {
            SCOPED_TRACE(static_cast<int>(control.role));
            HWND made = window.control(control.role);
            const RECT place = placeInFrame(made, window.handle());
            EXPECT_EQ(place.left, scaled(control.left));
            EXPECT_EQ(place.top, scaled(control.top));
            EXPECT_EQ(place.right - place.left, scaled(control.width));
            // A single-line box may grow to hold its line.
            EXPECT_GE(place.bottom - place.top, scaled(control.height));
            // For other controls the lower bound above is not enough, so the height must match
            // exactly.
            if (control.kind != ControlKind::EditBox || control.multiLine) {
                EXPECT_EQ(place.bottom - place.top, scaled(control.height));
            }
            if (control.font) {
                EXPECT_EQ(fontHeightOf(made), -scaled(control.font->pixelHeight));
            }
        }
    }
}

} // namespace
} // namespace zorvane::testing
