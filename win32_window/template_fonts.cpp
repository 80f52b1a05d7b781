#include "win32_window/template_fonts.h"

#include "win32_common/dpi_scaling.h"
#include "win32_common/wide_text.h"

namespace zorvane::win32 {

HFONT defaultUiFont()
{
    static const HFONT font = [] {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            if (HFONT messageFont = CreateFontIndirectW(&metrics.lfMessageFont))
                return messageFont;
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

HFONT createTemplateFont(const TemplateFont& font, int dpi)
{
    return CreateFontW(-scaledForDpi(font.pixelHeight, dpi), 0, 0, 0, font.weight, font.italic,
                       font.underline, font.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, wideFromUtf8(font.face).c_str());
}

} // namespace zorvane::win32
