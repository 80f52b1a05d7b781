#pragma once

#include <string>
#include <system_error>

namespace zorvane {

// "无法写出结果：设备上没有空间": why the report did not reach its reader, in Chinese for the common
// reasons, in the system's words for the rest.
std::string writeFailureText(const std::error_code& failure);

} // namespace zorvane
