#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace zorvane {

// "已完成 450 / 1000 次自动买（45%），约剩 1 分 12 秒": the time left assumes the runs to come take
// as long as those done.
std::string progressText(std::int64_t finished, std::int64_t requested,
                         std::chrono::steady_clock::duration elapsed);

} // namespace zorvane
