#pragma once

#include <cstdint>
#include <functional>

namespace zorvane {

// Milliseconds from a fixed start, wrapping at 2^32.
using MillisecondClock = std::function<std::uint32_t()>;

// The system's steady millisecond count, as the platform provides it (one source file per platform).
std::uint32_t monotonicMilliseconds();

} // namespace zorvane
