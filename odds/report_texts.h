#pragma once

namespace zorvane {

inline constexpr const char* kZorvaneDrawsHeading = "Zorvane 抽签";
inline constexpr const char* kFairDrawHeading = "公平抽签";
inline constexpr const char* kIntervalHeading = "95% 区间";
inline constexpr const char* kRatioLabel = "平均花费之比";
// The two kinds of run (see RunKind), as the table's columns name them.
inline constexpr const char* kAfterAWinHeading = "中奖后再自动买";
inline constexpr const char* kFirstRunHeading = "第一次自动买";

} // namespace zorvane
