#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace zorvane {

// "已完成 450 / 1000 次自动买（45%），约剩 1 分 12 秒": the time left assumes the runs to come take
// as long as those done.
std::string progressText(std::int64_t finished, std::int64_t requested,
                         std::chrono::steady_clock::duration elapsed);

// On a terminal one line redrawn in place, padded so that a shorter text covers a longer one;
// elsewhere, such as a log file, a line each time, so that it reads line by line.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool terminal);

    void show(const std::string& text, bool last);
    bool shown() const { return shown_; }

private:
    std::ostream& err_;
    bool terminal_;
    std::size_t width_ = 0;
    bool shown_ = false;
};

} // namespace zorvane
