#pragma once

#include <cstdint>
#include <functional>

namespace zorvane {

// Milliseconds from a fixed start, wrapping at 2^32.
using MillisecondClock = std::function<std::uint32_t()>;

} // namespace zorvane
