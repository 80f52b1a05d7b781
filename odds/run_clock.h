#pragma once

#include "simulation/purchase_batch.h"
#include "simulation/random_source.h"

#include <cstdint>

namespace zorvane {

// The clock a group of runs reads instead of the system's: it starts at `start` and moves on
// by one millisecond every `purchasesPerMillisecond` purchases, wrapping at 2^32 like the real one.
// A batch reads the clock once every kPurchasesPerClockReading purchases, so each reading stands
// for that many.
//
// Like the real coarse clock it gives the same value to many reseeds in a row. Fifty thousand
// purchases a millisecond is about what a processor of today makes. The rate matters when M is
// small: each batch then reads the clock at least once, and a slower clock gives more batches
// the same seed. What sets the runs apart most is the start.
class RunClock {
public:
    static constexpr std::uint64_t kDefaultPurchasesPerMillisecond = 50'000;

    // Requires purchasesPerMillisecond >= 1.
    explicit RunClock(std::uint32_t start,
                      std::uint64_t purchasesPerMillisecond = kDefaultPurchasesPerMillisecond)
        : start_(start)
        , purchasesPerMillisecond_(purchasesPerMillisecond)
    {
    }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;

    std::uint32_t read()
    {
        const std::uint64_t purchases =
            reads_++ * static_cast<std::uint64_t>(PurchaseBatch::kPurchasesPerClockReading);
        return start_ + static_cast<std::uint32_t>(purchases / purchasesPerMillisecond_);
    }

    // Reads this clock; it must outlive every use of the result.
    MillisecondClock reader()
    {
        return [this] { return read(); };
    }

private:
    std::uint32_t start_;
    std::uint64_t purchasesPerMillisecond_;
    std::uint64_t reads_ = 0;
};

} // namespace zorvane
