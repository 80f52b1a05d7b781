#pragma once

namespace zorvane::win32 {

// The windows' layouts and fonts are given in pixels at 96 pixels per inch. A program that declares
// itself DPI-aware, as both programs' manifests do, gets the system's fonts and metrics at the
// screen's real density and no stretching by Windows, so it scales its own pixels to match.
inline constexpr int kLayoutDpi = 96;

// The pixels per inch of the screen, as Windows gives it to a system-aware program.
int systemDpi();

// Layout pixels at `dpi`, rounded to the nearest pixel.
int scaledForDpi(int pixels, int dpi);

} // namespace zorvane::win32
