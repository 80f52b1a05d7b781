#include "odds_cli/progress_line.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zorvane {

std::string progressText(std::int64_t finished, std::int64_t requested,
                         std::chrono::steady_clock::duration elapsed)
{
    std::string text = "已完成 " + std::to_string(finished) + " / " + std::to_string(requested)
                       + " 次自动买（" + std::to_string(finished * 100 / requested) + "%）";
    if (finished > 0 && finished < requested) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        const auto left =
            std::llround(seconds * static_cast<double>(requested - finished) / static_cast<double>(finished));
        text += "，约剩 " + (left >= 60 ? std::to_string(left / 60) + " 分 " : std::string())
                + std::to_string(left % 60) + " 秒";
    }
    return text;
}

ProgressLine::ProgressLine(std::ostream& err, bool terminal)
    : err_(err)
    , terminal_(terminal)
{
}

void ProgressLine::show(const std::string& text, bool last)
{
    if (terminal_) {
        err_ << "\r" << text << std::string(text.size() < width_ ? width_ - text.size() : 0, ' ');
        width_ = std::max(width_, text.size());
        if (last)
            err_ << "\n";
    } else {
        err_ << text << "\n";
    }
    err_ << std::flush;
    shown_ = true;
}

} // namespace zorvane
