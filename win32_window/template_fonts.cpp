#include "win32_window/template_fonts.h"

#include "win32_window/dpi_scaling.h"
#include "win32_window/wide_text.h"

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

int lineHeight(HWND window, HFONT font)
{
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

HFONT createTemplateFont(const TemplateFont& font, int dpi)
{
    return CreateFontW(-scaledForDpi(font.pixelHeight, dpi), 0, 0, 0, font.weight, font.italic,
                       font.underline, font.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, wideFromUtf8(font.face).c_str());
}

} // namespace zorvane::win32
