#pragma once

#include "odds/odds_request.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zorvane {

enum class OutputForm { Table, Csv, Json };

struct CommandLine {
    OddsRequest request;
    OutputForm form = OutputForm::Table;
    bool helpAsked = false;
};

inline constexpr const char* kUsageLine =
    "用法：zorvane-odds N M [--runs 次数] [--start 毫秒] [--threads 线程数] [--format table|csv|json]";

// The arguments after the program's name. A text that says what is wrong when they do not fit.
std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments,
                                                        int defaultThreads);

} // namespace zorvane
