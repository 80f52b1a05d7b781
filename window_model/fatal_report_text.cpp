#include "window_model/fatal_report_text.h"

#include <string>

namespace zorvane {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kReportHeading = "运行时出错!";
constexpr std::string_view kMessageLead = "错误信息：";

} // namespace

std::string fatalReportText(std::string_view message)
{
    std::string report;
    report.reserve(kReportHeading.size() + 2 * kLineBreak.size() + kMessageLead.size() + message.size()
                   + kLineBreak.size());
    report += kReportHeading;
    report += kLineBreak;
    report += kLineBreak;
    if (!message.empty()) {
        report += kMessageLead;
        report += message;
        report += kLineBreak;
    }
    return report;
}

std::string heapFailureMessage(std::size_t bytes)
{
    // The full std::size_t is written: a request of 2^31 bytes or more must not show up as a
    // negative or wrapped count.
    return "分配 " + std::to_string(bytes) + " 字节内存失败!";
}

} // namespace zorvane
