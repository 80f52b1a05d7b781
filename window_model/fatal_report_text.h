/*
 * Declares two fixed failure messages and the functions that build a fatal report and the message
 * for a failed allocation.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvane {

inline constexpr std::string_view kTemplateLoadFailedMessage = "载入窗口模板数据段出错!";
inline constexpr std::string_view kWindowBuildFailedMessage = "载入启动窗口失败";

std::string fatalReportText(std::string_view message);
std::string heapFailureMessage(std::size_t bytes);

} // namespace zorvane
