#pragma once

#include <windows.h>

#include <string>

namespace zorvane::win32 {

// A font as a program chooses it: its em height in layout pixels (without the internal leading),
// and the face, weight, style, angle and smoothing that are the program's own.
struct FontChoice {
    std::wstring face;
    int emPixels = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // In tenths of a degree, anticlockwise; the letters turn with the line.
    int angle = 0;
    BYTE quality = DEFAULT_QUALITY;
};

// The chosen font with its em height scaled to `dpi`, in the system's default character set;
// the caller owns it, nullptr on failure.
HFONT createScaledFont(const FontChoice& font, int dpi);

} // namespace zorvane::win32
