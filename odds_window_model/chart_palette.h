#pragma once

#include "odds/odds_outcome.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvane {

struct RgbColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend constexpr bool operator==(RgbColour, RgbColour) = default;
};

// The charts' colours, the same in every window and on the page, so that one kind of run reads
// alike wherever it is drawn: a colour for each kind of run and the fair draw in every chart.
inline constexpr RgbColour kAfterAWinColour{0x1F, 0x77, 0xB4};
inline constexpr RgbColour kFirstRunColour{0xD6, 0x27, 0x28};
inline constexpr RgbColour kFairDrawColour{0xFF, 0x7F, 0x0E};

// The grid's clock ticks, a colour each. There the kinds of run are told apart by their strokes,
// so no tick takes a kind's colour, which would read as that kind, nor the fair draw's, whose
// ratio crosses the chart. Each stands at least 3 : 1 against the white plot, as lines two pixels
// wide need to be seen.
inline constexpr std::array kClockTickColours{RgbColour{0x2C, 0xA0, 0x2C}, RgbColour{0x94, 0x67, 0xBD},
                                              RgbColour{0x8C, 0x56, 0x4B}};

constexpr RgbColour runKindColour(RunKind kind)
{
    return kind == RunKind::AfterAWin ? kAfterAWinColour : kFirstRunColour;
}

// The grid chart's line for the line-th clock tick.
constexpr RgbColour clockTickColour(std::size_t line)
{
    return kClockTickColours[line % kClockTickColours.size()];
}

} // namespace zorvane
