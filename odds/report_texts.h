/*
 * Wording kept in one place so that the window's table and charts name the draws alike.
 */
#pragma once

namespace zorvane {

inline constexpr const char* kZorvaneDrawsHeading = "Zorvane 抽签";
inline constexpr const char* kFairDrawHeading = "公平抽签";
inline constexpr const char* kIntervalHeading = "95% 区间";
inline constexpr const char* kRatioLabel = "平均花费之比";

} // namespace zorvane
