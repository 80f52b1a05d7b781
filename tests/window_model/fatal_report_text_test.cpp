/*
 * Pins the exact text of the fatal error report and of the message for a failed allocation.
 * Parameterised cases compare each function's result with a complete expected string, and the last
 * test feeds the allocation message through the report to check the two together.
 */
#include "window_model/fatal_report_text.h"

#include "tests/support/shown_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <ostream>
#include <string>

namespace zorvane {
namespace {

struct ReportCase {
    std::string message;
    std::string report;
};

// Without this operator GoogleTest would print a failing case as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReportCase& c)
{
    return out << shownText(c.message);
}

class FatalReportText : public testing::TestWithParam<ReportCase> {};

TEST_P(FatalReportText, HeadsTheMessageWithTheFixedLines)
{
    EXPECT_EQ(fatalReportText(GetParam().message), GetParam().report);
}

// An empty message gives the heading and a blank line only. A single space is not empty, so it
// still gets its own 错误信息 line.
INSTANTIATE_TEST_SUITE_P(Messages, FatalReportText,
                         testing::Values(ReportCase{"", "运行时出错!\r\n\r\n"},
                                         ReportCase{std::string(kWindowBuildFailedMessage),
                                                    "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
                                         ReportCase{
                                             std::string(kTemplateLoadFailedMessage),
                                             "运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n"},
                                         // The message is text, never a format.
                                         ReportCase{"%s%d%n", "运行时出错!\r\n\r\n错误信息：%s%d%n\r\n"},
                                         ReportCase{" ", "运行时出错!\r\n\r\n错误信息： \r\n"}));

struct AllocationCase {
    std::size_t bytes;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const AllocationCase& c)
{
    return out << c.bytes;
}

class AllocationFailureMessage : public testing::TestWithParam<AllocationCase> {};

TEST_P(AllocationFailureMessage, GivesTheFullByteCount)
{
    EXPECT_EQ(heapFailureMessage(GetParam().bytes), GetParam().message);
}

// The counts cross the 32-bit limits: 2147483648 is one more than a signed 32-bit integer holds,
// and 4294967297 is 2^32 + 1, which would come out as 1 if cut to 32 bits. The last case expects a
// 64-bit size_t.
INSTANTIATE_TEST_SUITE_P(ByteCounts, AllocationFailureMessage,
                         testing::Values(AllocationCase{0, "分配 0 字节内存失败!"},
                                         AllocationCase{40'000'000, "分配 40000000 字节内存失败!"},
                                         AllocationCase{2'147'483'648u, "分配 2147483648 字节内存失败!"},
                                         AllocationCase{4'294'967'297u, "分配 4294967297 字节内存失败!"},
                                         AllocationCase{std::numeric_limits<std::size_t>::max(),
                                                        "分配 18446744073709551615 字节内存失败!"}));

TEST(FatalReportText, ReportsAFailedAllocation)
{
    EXPECT_EQ(fatalReportText(heapFailureMessage(40'000'000)),
              "运行时出错!\r\n\r\n错误信息：分配 40000000 字节内存失败!\r\n");
}

} // namespace
} // namespace zorvane
