#pragma once

#include <cstdint>

namespace zorvane {

struct ReseedJump {
    std::uint32_t lastSeed;
    std::uint32_t offset;
};

// `count` (>= 1) reseeds in a row from the same clock value, starting from `offset`, in a few
// steps whatever the count: the last seed and the offset they leave.
ReseedJump jumpReseeds(std::uint32_t milliseconds, std::uint32_t offset, std::uint64_t count);

} // namespace zorvane
