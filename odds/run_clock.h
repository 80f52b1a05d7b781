#pragma once

#include "simulation/purchase_batch.h"
#include "simulation/random_source.h"

#include <cstdint>

namespace zorvane {

// The clock a sequence of runs reads instead of the system's: it starts at `start` and moves on
// by one millisecond every kReadsPerMillisecond reads, wrapping at 2^32 like the real one.
//
// Like the real coarse clock it gives the same value to thousands of reseeds in a row; fifty
// thousand is about how many purchases a processor of today makes in a millisecond, and a batch
// reads the clock once every kPurchasesPerClockReading of them. The rate hardly matters: within
// a few reseeds at one clock value the seed's low byte settles at 156 and each seed is 256 above
// the last, and a tick of the clock only joins that progression again a few purchases later.
// What sets the runs apart is the start.
class RunClock {
public:
    static constexpr std::uint64_t kPurchasesPerMillisecond = 50'000;
    static constexpr std::uint64_t kReadsPerMillisecond =
        kPurchasesPerMillisecond / PurchaseBatch::kPurchasesPerClockReading;

    explicit RunClock(std::uint32_t start)
        : start_(start)
    {
    }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;

    std::uint32_t read() { return start_ + static_cast<std::uint32_t>(reads_++ / kReadsPerMillisecond); }

    // Reads this clock; it must outlive every use of the result.
    MillisecondClock reader()
    {
        return [this] { return read(); };
    }

private:
    std::uint32_t start_;
    std::uint64_t reads_ = 0;
};

} // namespace zorvane
