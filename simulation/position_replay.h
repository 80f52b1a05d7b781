#pragma once

#include <cstdint>
#include <span>

namespace zorvane {

// Whether the entry at `position` of a pool is taken by the purchases in `taken`, made in order,
// each at a position of the pool as it stands then; taking an entry moves every entry behind it
// one place forward. Positions are 1..32768.
//
// isTaken() looks ahead eight purchases at a time where the build has SSE2 (see
// position_replay.cpp) and steps one purchase at a time elsewhere, as isTakenStepByStep() does.
bool isTaken(std::span<const std::uint16_t> taken, std::int32_t position);
bool isTakenStepByStep(std::span<const std::uint16_t> taken, std::int32_t position);

} // namespace zorvane
