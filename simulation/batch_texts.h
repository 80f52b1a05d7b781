#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

inline constexpr const char* kWinText = "中奖了";

std::string winningNumberTitle(std::int32_t winningNumber);
std::string spentText(std::int32_t totalSpent);
std::string batchLogLine(std::int32_t batchNumber);

// The three texts every batch shows, written over the same strings from batch to batch: once
// they have grown, showing a batch allocates nothing.
class BatchTexts {
public:
    const std::string& title(std::int32_t winningNumber);
    const std::string& spent(std::int32_t totalSpent);
    const std::string& logLine(std::int32_t batchNumber);

private:
    std::string title_;
    std::string spent_;
    std::string logLine_;
};

} // namespace zorvane
