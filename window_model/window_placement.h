#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

namespace zorvane {

// The outer top-left corner that centres a window of the given outer size on the screen; each
// half is truncated toward zero, so it may be negative on a screen smaller than the window.
QPoint centredFramePosition(QSize screen, QSize outer);

// What the frame leaves of the outer size, but never less than the minimum client size.
QSize clientSizeWithin(QSize outer, QMargins frame, QSize minimumClient);

} // namespace zorvane
