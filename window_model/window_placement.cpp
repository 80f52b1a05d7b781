#include "window_placement.h"

#include <algorithm>

namespace zorvane {

QPoint centredFramePosition(QSize screen, QSize outer)
{
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

QSize clientSizeWithin(QSize outer, QMargins frame, QSize minimumClient)
{
    return {std::max(outer.width() - frame.left() - frame.right(), minimumClient.width()),
            std::max(outer.height() - frame.top() - frame.bottom(), minimumClient.height())};
}

} // namespace zorvane
