#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// Times are kept in whole picoseconds: fine enough for a purchase of a few nanoseconds and for
// Windows' tick of 15.625 ms alike, and integral, so that every figure is the same on any processor.
inline constexpr std::uint64_t kPicosecondsPerNanosecond = 1'000;
inline constexpr std::uint64_t kPicosecondsPerMicrosecond = 1'000'000;
inline constexpr std::uint64_t kPicosecondsPerMillisecond = 1'000'000'000;

// The computer a run is simulated on, as far as the draws can tell. Its millisecond clock does not
// move by one every millisecond: it steps once a tick, to the whole milliseconds the tick's start
// has reached, so Windows' 15.625 ms tick steps by 15 or 16. Meanwhile the program spends real time
// on every purchase and, between batches, on the rest of a batch (the title, the label and the
// log line), which in a window costs far more than the purchases. What the draws see is how many
// purchases and batches share one clock value.
struct Machine {
    std::uint64_t tickPicoseconds = 0;
    std::uint64_t purchasePicoseconds = 0;
    std::uint64_t batchPicoseconds = 0;
    friend bool operator==(const Machine&, const Machine&) = default;
};

// The bounds of each time, in picoseconds: above them a machine would be absurd, and the clock's
// sums stay far from overflow (a tick, a batch and 2^31 purchases fit 64 bits many times over).
inline constexpr std::uint64_t kLeastTick = kPicosecondsPerMicrosecond;
inline constexpr std::uint64_t kMostTick = 1'000 * kPicosecondsPerMillisecond;
inline constexpr std::uint64_t kMostBatchTime = 1'000 * kPicosecondsPerMillisecond;
inline constexpr std::uint64_t kMostPurchaseTime = kPicosecondsPerMillisecond;

// Windows' tick count steps every 1/64 s. Its batch time is that of a window of the kind the
// program was first written for, which sets the title, a label and appends a line to a log
// control each batch: some tens of microseconds. A purchase (a clock reading, a reseed, a draw and
// taking the number out of the pool) is a few tens of nanoseconds in compiled code.
inline constexpr Machine kWindowsMachine{15'625 * kPicosecondsPerMicrosecond, 20 * kPicosecondsPerNanosecond,
                                         50 * kPicosecondsPerMicrosecond};
// Debian's kernels run the coarse clock at 250 Hz; the command line asks the system it runs on.
// The batch time is the Qt window's, from its benchmark (2 µs a batch on an AMD EPYC core).
inline constexpr Machine kLinuxMachine{4 * kPicosecondsPerMillisecond, 20 * kPicosecondsPerNanosecond,
                                       2 * kPicosecondsPerMicrosecond};
// The browser edition reseeds from Date.now(), which chromium moves on every millisecond (only
// its high-resolution timer is coarsened). Its purchase and batch times are the simulator page's
// in chromium, from the browser benchmark (bench/web, on an AMD EPYC core): the page puts a
// batch's texts on the screen once the run returns, so a batch costs little more than its draws
// and its texts (about 0.2 µs, with 8 to 10 ns a purchase).
inline constexpr Machine kBrowserMachine{1 * kPicosecondsPerMillisecond, 10 * kPicosecondsPerNanosecond,
                                         200 * kPicosecondsPerNanosecond};
inline constexpr Machine kDefaultMachine = kWindowsMachine;

struct NamedMachine {
    std::string_view name;
    Machine machine;
};

inline constexpr std::array kNamedMachines{NamedMachine{"windows", kWindowsMachine},
                                           NamedMachine{"linux", kLinuxMachine},
                                           NamedMachine{"browser", kBrowserMachine}};

// A --purchases-per-ms rate moved the clock on by 64 purchases at every reading, and a batch of
// a few purchases read it once: so a batch of one purchase took the time of 64.
inline constexpr std::uint64_t kPurchasesPerRateBatch = 64;

// What a --purchases-per-ms rate amounts to: a clock that steps every millisecond, a purchase
// taking 1/rate of it, and the rest of a batch the time of 63 more. Requires a rate of 1 to 10^9.
Machine machineOfPurchaseRate(std::uint64_t purchasesPerMillisecond);

// Why the machine cannot be simulated, or nothing when it can.
std::optional<std::string> machineRefusalReason(const Machine& machine);

// "时钟每 15.625 毫秒一跳，每次购买 20 纳秒，每批另需 50 微秒".
std::string machineText(const Machine& machine);

// A count of picoseconds in a larger unit, with as many decimals as it needs: 15625000000 in
// milliseconds is "15.625".
std::string picosecondsIn(std::uint64_t picoseconds, std::uint64_t picosecondsPerUnit);

} // namespace zorvane
