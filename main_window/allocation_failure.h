#pragma once

#include <cstddef>

namespace zorvane {

// Ends the program through the fatal report with the allocation message for the bytes asked.
// The global operator new family of this program comes here instead of throwing.
[[noreturn]] void reportAllocationFailure(std::size_t bytes);

} // namespace zorvane
