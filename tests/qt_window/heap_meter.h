#pragma once

#include <cstddef>

namespace zorvane::testing {

// Counts the bytes held on the C library's heap, which operator new and the toolkit's buffers
// draw from, by replacing malloc and its kin in the suite that links heap_meter.cpp. Sanitizer
// builds bring their own heap, and there nothing is counted.
class HeapMeter {
public:
    static bool available();
    // Starts a measurement from the bytes held now.
    HeapMeter();
    // The most bytes held at any moment since the start, above what was held at the start.
    std::ptrdiff_t peakGrowth() const;

private:
    std::ptrdiff_t start_ = 0;
};

} // namespace zorvane::testing
