#pragma once

#include <optional>
#include <string>

namespace zorvane {

// The UTF-8 text that code page 936 gives for the byte pair, or nothing when the system cannot
// convert the pair (or cannot convert from code page 936 at all).
std::optional<std::string> decodeCp936Pair(unsigned char lead, unsigned char trail);

} // namespace zorvane
