#include "win32_odds_window/machine_grid_drawing.h"

#include "odds_window_model/chart_palette.h"
#include "odds_window_model/chart_series.h"
#include "win32_odds_window/chart_ink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace zorvane;
using namespace zorvane::win32_odds;

namespace {

// The chart drawn into a white picture of `bounds`, its pixels top to bottom as BGRA.
class DrawnChart {
public:
    DrawnChart(const MachineGridChart& chart, const RECT& bounds)
        : width_(bounds.right)
    {
        BITMAPINFO format{};
        format.bmiHeader = {
            sizeof(BITMAPINFOHEADER), bounds.right, -bounds.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HDC memory = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        FillRect(memory, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        drawMachineGridChart(memory, chart, bounds, 96);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(pixels, pixels + static_cast<std::size_t>(bounds.right) * bounds.bottom);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }

    // Whether the colour is in column x within a pixel of row y.
    bool holds(int x, int y, COLORREF colour) const
    {
        const std::uint32_t bgra = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
        for (int row = y - 1; row <= y + 1; ++row)
            if ((pixels_[static_cast<std::size_t>(row) * width_ + static_cast<std::size_t>(x)] & 0xFFFFFFu)
                == bgra)
                return true;
        return false;
    }

private:
    std::size_t width_;
    std::vector<std::uint32_t> pixels_;
};

// One tick whose runs after a win cost 0.8 of the fair draw on every machine and whose first runs
// 1.4: two level lines in the tick's colour, the first solid and the second dashed.
TEST(MachineGridDrawing, ATicksFirstRunsAreDashedInItsColourBesideItsSolidLine)
{
    MachineGridChart chart;
    chart.title = kMachineGridTitle;
    chart.xLeast = 1;
    chart.xMost = 1000;
    chart.yLeast = 0.5;
    chart.yMost = 1.6;
    MachineGridChart::Line& line = chart.lines.emplace_back();
    line.name = "时钟每 1 毫秒一跳";
    for (const double microseconds : {1.0, 10.0, 100.0, 1000.0}) {
        line.points.push_back({microseconds, 0.8, std::nullopt});
        line.firstRunPoints.push_back({microseconds, 1.4, std::nullopt});
    }
    const RECT bounds{0, 0, 640, 420};
    const DrawnChart drawn(chart, bounds);
    const PlotArea area = machineGridPlotArea(chart, bounds, 96);

    const COLORREF colour = gdiColour(clockTickColour(0));
    // Between the markers at 10 and 100 µs, clear of either.
    const int from = area.xPixel(10) + 12;
    const int to = area.xPixel(100) - 12;
    ASSERT_GT(to - from, 40);
    const struct {
        const char* name;
        double ratio;
        bool dashed;
    } strokes[] = {{"after a win", 0.8, false}, {"first runs", 1.4, true}};
    for (const auto& stroke : strokes) {
        int inked = 0;
        for (int x = from; x < to; ++x)
            inked += drawn.holds(x, area.yPixel(stroke.ratio), colour) ? 1 : 0;
        const int span = to - from;
        if (stroke.dashed) {
            EXPECT_GT(inked, span / 3) << stroke.name << " are drawn";
            EXPECT_LT(inked, span * 9 / 10) << stroke.name << " are dashed";
        } else {
            EXPECT_EQ(inked, span) << stroke.name << " is one unbroken stroke";
        }
    }
}

} // namespace
