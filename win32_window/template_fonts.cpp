/*
 * Provides fonts for the window's controls: one shared user-interface font, and template fonts
 * handed to the common scaling code with the caller's dpi.
 */
#include "win32_window/template_fonts.h"

#include "win32_common/scaled_font.h"
#include "win32_common/wide_text.h"

namespace zorvane::win32_simulator {

HFONT defaultUiFont()
{
    static const HFONT font = [] {
        NONCLIENTMETRICSW metrics{};
        // The call fails unless the structure's size is filled in first.
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            if (HFONT messageFont = CreateFontIndirectW(&metrics.lfMessageFont))
                return messageFont;
        // Reached when either the metrics query or the font creation fails.
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    // Later calls return the same handle, so a caller must not delete it.
    return font;
}

HFONT createTemplateFont(const TemplateFont& font, int dpi)
{
    return win32::createScaledFont({.face = win32::wideFromUtf8(font.face),
                                    .emPixels = font.pixelHeight,
                                    .weight = font.weight,
                                    .italic = font.italic,
                                    .underline = font.underline,
                                    .strikeOut = font.strikeOut,
                                    .quality = PROOF_QUALITY},
                                   dpi);
}

} // namespace zorvane::win32_simulator
