#pragma once

#include <string_view>

namespace zorvane {

inline constexpr std::string_view kProgramTitle = "Zorvane";
inline constexpr std::string_view kInfoBoxTitle = "信息：";
inline constexpr std::string_view kFatalReportTitle = "错误";

// Shown at start in the log and by the about box; the handle at its end is the project's own.
inline constexpr std::string_view kAboutText =
    "本软件可模拟一元购中奖概率，本软件算法：先创建商品所需要总人次的号码，然后模拟购买N人次，"
    "最后随机出一个中奖号码，然后验证买到的号码是否中奖，如果不中奖则不提示，中奖则提示。"
    "大家可以算算一次一元的买；要买多少次能中；100元的买要几次中；坑不坑试试就知道，"
    "土豪请随意，软件仅供娱乐。——Zorvane";

} // namespace zorvane
