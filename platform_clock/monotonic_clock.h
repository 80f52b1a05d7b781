#pragma once

#include <cstdint>

namespace zorvane {

// The system's steady millisecond count, wrapping at 2^32: the clock the program reseeds from.
// One source file per platform; the core only sees it as a MillisecondClock handed in.
std::uint32_t monotonicMilliseconds();

} // namespace zorvane
