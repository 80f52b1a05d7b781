/*
 * Creates fonts from a table of choices and reads each one back from GDI to compare it with what
 * was asked. The expected height is given per case because it depends on the density; the other
 * expectations come from the choice itself or are fixed.
 */
#include "win32_common/scaled_font.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

// The height is negative because a negative lfHeight asks GDI for the em height, while a positive
// one means the cell height.
struct FontCase {
    const char* name;
    win32::FontChoice choice;
    int dpi;
    LONG height;
};

// Each case sets the fields the others leave at their defaults, so a field that is dropped or
// passed in another's place shows in at least one of them.
TEST(ScaledFont, MakesTheChosenFontAtTheScreensDensity)
{
    // Heights follow emPixels * dpi / 96: 11 at 144 DPI is 16.5 and rounds to 17, and 9 at 120 DPI
    // is 11.25 and rounds to 11.
    const FontCase cases[] = {
        {"bold ClearType at 96 DPI",
         {.face = L"微软雅黑", .emPixels = 14, .weight = FW_BOLD, .quality = CLEARTYPE_QUALITY},
         96,
         -14},
        {"styled proof at 144 DPI, rounded to the nearest pixel",
         {.face = L"宋体",
          .emPixels = 11,
          .italic = true,
          .underline = true,
          .strikeOut = true,
          .quality = PROOF_QUALITY},
         144,
         -17},
        {"italic, turned upwards at 192 DPI",
         {.face = L"Tahoma", .emPixels = 11, .italic = true, .angle = 900},
         192,
         -22},
        {"only the underline", {.face = L"Tahoma", .emPixels = 9, .underline = true}, 120, -11},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        HFONT font = win32::createScaledFont(c.choice, c.dpi);
        ASSERT_NE(font, nullptr);
        LOGFONTW made{};
        ASSERT_EQ(GetObjectW(font, sizeof made, &made), static_cast<int>(sizeof made));
        // The description is already copied into made, so the font can go before the checks.
        DeleteObject(font);
        EXPECT_EQ(made.lfHeight, c.height);
        EXPECT_EQ(made.lfWidth, 0);
        EXPECT_EQ(std::wstring(made.lfFaceName), c.choice.face);
        // Cases that name no weight compare against the default of FontChoice.
        EXPECT_EQ(made.lfWeight, c.choice.weight);
        EXPECT_EQ(made.lfItalic != 0, c.choice.italic);
        EXPECT_EQ(made.lfUnderline != 0, c.choice.underline);
        EXPECT_EQ(made.lfStrikeOut != 0, c.choice.strikeOut);
        // Angles are in tenths of a degree, so 900 is a quarter turn. GDI's compatible graphics
        // mode expects escapement and orientation to be equal.
        EXPECT_EQ(made.lfEscapement, c.choice.angle);
        EXPECT_EQ(made.lfOrientation, c.choice.angle);
        EXPECT_EQ(made.lfQuality, c.choice.quality);
        EXPECT_EQ(made.lfCharSet, DEFAULT_CHARSET);
    }
}

} // namespace
