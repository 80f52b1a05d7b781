#pragma once

#include "odds/machine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorvane {

inline constexpr std::uint64_t kPicosecondsPerSecond = 1'000 * kPicosecondsPerMillisecond;

// The time a person takes between a win and the next press of 自动买: dismissing the 中奖了 box
// and clicking again. Each run after a win waits a time drawn evenly from `shortest` to `longest`.
struct PauseRange {
    std::uint64_t shortestPicoseconds = 1 * kPicosecondsPerSecond;
    std::uint64_t longestPicoseconds = 5 * kPicosecondsPerSecond;
    friend bool operator==(const PauseRange&, const PauseRange&) = default;
};

inline constexpr std::uint64_t kMostPause = 3'600 * kPicosecondsPerSecond;

struct OddsRequest {
    std::int32_t totalPersonTimes = 7088;
    std::int32_t personTimesPerBatch = 100;
    std::int64_t runs = 1000;
    // The clock value, in milliseconds, at which the first run begins.
    std::uint32_t start = 0;
    // Worker threads; the results do not depend on it.
    int threads = 1;
    // The computer the runs are simulated on: its clock's tick and the time its purchases and
    // batches take.
    Machine machine = kDefaultMachine;
    // Yuan the user is ready to spend; the report gives the chance of a win within them.
    std::optional<std::int64_t> budget;
    PauseRange pause;
};

// Each finished run is kept (four bytes), so the count is bounded.
inline constexpr std::int64_t kMostRuns = 10'000'000;
inline constexpr const char* kRunsRefusedText = "自动买的次数应在 1 到 10000000 之间。";
inline constexpr std::uint64_t kMostPurchasesPerMillisecond = 1'000'000'000;
inline constexpr std::int64_t kMostBudget = 1'000'000'000'000'000;
inline constexpr const char* kBudgetRefusedText = "预算应在 0 到 1000000000000000 元之间。";
inline constexpr const char* kPauseRefusedText = "中奖后停顿应在 0 到 3600 秒之间，范围的起点不大于终点。";

// Why the request cannot be run, or nothing when it can. N or M below 1 get the window's own
// reason for refusing an automatic run.
std::optional<std::string> refusalReason(const OddsRequest& request);

} // namespace zorvane
