/*
 * Checks the text shown when results cannot be written, for reasons with a Chinese wording and for
 * one without.
 */
#include "odds_cli/write_failure.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(WriteFailure, NamesTheReasonInChinese)
{
    const struct {
        std::error_code failure;
        const char* text;
    } cases[] = {
        {std::make_error_code(std::errc::no_space_on_device), "无法写出结果：设备上没有空间"},
        {std::make_error_code(std::errc::broken_pipe), "无法写出结果：接收结果的管道已关闭"},
        {std::make_error_code(std::errc::file_too_large), "无法写出结果：文件太大"},
        {std::make_error_code(std::errc::io_error), "无法写出结果：输入输出出错"},
    };
    for (const auto& [failure, text] : cases)
        EXPECT_EQ(writeFailureText(failure), text) << failure.message();
}

TEST(WriteFailure, OtherReasonsInTheSystemsWords)
{
    const std::error_code failure = std::make_error_code(std::errc::read_only_file_system);
    // The system's wording differs between platforms, so the expected text is built from the error
    // code's own message.
    EXPECT_EQ(writeFailureText(failure), "无法写出结果：" + failure.message());
}

} // namespace
} // namespace zorvane
