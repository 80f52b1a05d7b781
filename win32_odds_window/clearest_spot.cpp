#include "win32_odds_window/clearest_spot.h"

#include <algorithm>

namespace zorvane::win32_odds {

// Liang and Barsky's clipping: the stroke's share that lies within each pair of edges, narrowed
// edge by edge, is left with something only when the stroke meets the rectangle.
bool crosses(const Stroke& stroke, const RECT& area)
{
    const double dx = stroke.to.x - stroke.from.x;
    const double dy = stroke.to.y - stroke.from.y;
    double enters = 0;
    double leaves = 1;
    const auto within = [&](double towards, double room) {
        if (towards == 0)
            return room >= 0;
        const double share = room / towards;
        if (towards < 0)
            enters = std::max(enters, share);
        else
            leaves = std::min(leaves, share);
        return enters <= leaves;
    };
    return within(-dx, stroke.from.x - area.left) && within(dx, area.right - stroke.from.x)
           && within(-dy, stroke.from.y - area.top) && within(dy, area.bottom - stroke.from.y);
}

std::size_t clearestSpot(const std::vector<RECT>& spots, const std::vector<Stroke>& strokes)
{
    std::size_t best = 0;
    std::ptrdiff_t fewest = -1;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::ptrdiff_t crossing = std::count_if(
            strokes.begin(), strokes.end(), [&](const Stroke& stroke) { return crosses(stroke, spots[i]); });
        if (fewest < 0 || crossing < fewest) {
            best = i;
            fewest = crossing;
        }
        if (crossing == 0)
            break;
    }
    return best;
}

} // namespace zorvane::win32_odds
