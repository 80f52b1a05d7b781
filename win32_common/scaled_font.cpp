#include "win32_common/scaled_font.h"

#include "win32_common/dpi_scaling.h"

namespace zorvane::win32 {

HFONT createScaledFont(const FontChoice& font, int dpi)
{
    // A negative height asks for the em height rather than the cell height.
    return CreateFontW(-scaledForDpi(font.emPixels, dpi), 0, font.angle, font.angle, font.weight, font.italic,
                       font.underline, font.strikeOut, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, font.quality, DEFAULT_PITCH, font.face.c_str());
}

} // namespace zorvane::win32
