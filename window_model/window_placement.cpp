/*
 * Computes where a frame goes and how much client area it leaves, in integer pixels.
 */
#include "window_model/window_placement.h"

#include <algorithm>

namespace zorvane {

PixelPoint centredFramePosition(PixelSize screen, PixelSize outer)
{
    // A window 574 wide gets x = 673 on a screen 1920 wide.
    return {(screen.width - outer.width) / 2, (screen.height - outer.height) / 2};
}

PixelSize clientSizeWithin(PixelSize outer, FrameMargins frame, PixelSize minimumClient)
{
    return {std::max(outer.width - frame.left - frame.right, minimumClient.width),
            std::max(outer.height - frame.top - frame.bottom, minimumClient.height)};
}

} // namespace zorvane
