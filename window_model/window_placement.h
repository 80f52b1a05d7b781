#pragma once

namespace zorvane {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The outer top-left corner that centres a window of the given outer size on the screen; each
// half is truncated toward zero, so it may be negative on a screen smaller than the window.
PixelPoint centredFramePosition(PixelSize screen, PixelSize outer);

// What the frame leaves of the outer size, but never less than the minimum client size.
PixelSize clientSizeWithin(PixelSize outer, FrameMargins frame, PixelSize minimumClient);

} // namespace zorvane
