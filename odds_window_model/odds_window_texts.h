#pragma once

#include <string>

namespace zorvane {

inline constexpr const char* kOddsWindowTitle = "Zorvane 中奖概率";
inline constexpr const char* kOptionalFieldHint = "不填则不算";
inline constexpr const char* kStartText = "开始";
inline constexpr const char* kStopText = "停止";
inline constexpr const char* kRunningText = "正在自动买……";
inline constexpr const char* kNoFiguresYetText = "还没有结果";
inline constexpr const char* kVerdictName = "结论";
inline constexpr const char* kProgressName = "进度";
inline constexpr const char* kStatusName = "状态";

// What each save asks the system's save dialog for, and the button that opens it.
struct SaveTarget {
    const char* button;
    const char* title;
    const char* suggestedName;
    const char* filter; // "PNG 图片 (*.png)"
    const char* pattern;
    const char* extension; // added to a name typed without one
};

inline constexpr SaveTarget kChartSave{"保存图表…",        "保存图表", "zorvane-odds.png",
                                       "PNG 图片 (*.png)", "*.png",    "png"};
inline constexpr SaveTarget kFiguresSave{"保存数据…",        "保存数据", "zorvane-odds.csv",
                                         "CSV 文件 (*.csv)", "*.csv",    "csv"};

// "无法保存到 /tmp/x.png：权限不够": the path as the system writes it, and the system's reason.
std::string saveFailedText(const std::string& path, const std::string& reason);

} // namespace zorvane
