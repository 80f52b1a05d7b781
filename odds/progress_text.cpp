/*
 * Writes a progress line from two counts and the elapsed time; requested must not be 0, because
 * the share divides by it.
 */
#include "odds/progress_text.h"

#include <cmath>

namespace zorvane {

std::string progressText(std::int64_t finished, std::int64_t requested,
                         std::chrono::steady_clock::duration elapsed)
{
    // Whole division rounds down, so 999 of 1000 still reads 99%.
    std::string text = "已完成 " + std::to_string(finished) + " / " + std::to_string(requested)
                       + " 次自动买（" + std::to_string(finished * 100 / requested) + "%）";
    if (finished > 0 && finished < requested) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        // With 450 of 1000 done after 59 seconds, 59 × 550 / 450 rounds to 72 seconds: 1 分 12 秒.
        const auto left =
            std::llround(seconds * static_cast<double>(requested - finished) / static_cast<double>(finished));
        text += "，约剩 " + (left >= 60 ? std::to_string(left / 60) + " 分 " : std::string())
                + std::to_string(left % 60) + " 秒";
    }
    return text;
}

} // namespace zorvane
