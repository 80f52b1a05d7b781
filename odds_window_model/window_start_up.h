#pragma once

#include "odds/odds_request.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zorvane {

// What an odds window does with its arguments: open idle (none), start on a request (those of
// zorvane-odds), or show a message and end with its exit code (help, or why they do not fit).
// Help is answered before any toolkit starts, so it needs no display.
struct OpenIdle {};
struct StartOn {
    OddsRequest request;
};
struct ShowAndEnd {
    std::string message;
    int exitCode;
};
using StartUp = std::variant<OpenIdle, StartOn, ShowAndEnd>;

StartUp startUpFor(std::span<const std::string_view> arguments, int threads);

inline constexpr const char* kGuiUsageLine =
    "用法：zorvane-odds-gui [N M 选项……]，选项与 zorvane-odds 相同；不带参数时打开空闲的窗口。";

} // namespace zorvane
