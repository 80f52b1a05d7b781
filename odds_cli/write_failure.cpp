/*
 * Turns an error code into one line of text, trying a table of portable conditions before the
 * system's own message.
 */
#include "odds_cli/write_failure.h"

#include <array>

namespace zorvane {
namespace {

struct KnownFailure {
    std::errc condition;
    const char* reason;
};

constexpr std::array kKnownFailures{
    KnownFailure{std::errc::no_space_on_device, "设备上没有空间"},
    KnownFailure{std::errc::broken_pipe, "接收结果的管道已关闭"},
    KnownFailure{std::errc::file_too_large, "文件太大"},
    KnownFailure{std::errc::io_error, "输入输出出错"},
    KnownFailure{std::errc::bad_file_descriptor, "标准输出没有打开"},
    KnownFailure{std::errc::permission_denied, "没有写入的权限"},
};

} // namespace

std::string writeFailureText(const std::error_code& failure)
{
    // Compared as a condition, not by number, so a platform's own code matches when its category
    // holds it equivalent.
    for (const KnownFailure& known : kKnownFailures)
        if (failure == known.condition)
            return std::string("无法写出结果：") + known.reason;
    return "无法写出结果：" + failure.message();
}

} // namespace zorvane
