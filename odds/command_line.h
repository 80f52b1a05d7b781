#pragma once

#include "odds/odds_request.h"

#include <optional>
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
    "用法：zorvane-odds N M [--runs 次数] [--start 毫秒] [--budget 元] "
    "[--machine windows|linux|browser] [--clock-tick 毫秒] [--purchase-time 纳秒] [--batch-time 微秒] "
    "[--pause 秒|秒-秒] "
    "[--threads 线程数] [--format table|csv|json]";

// What N, M, 批, 公平抽签, 起始时钟 and the two kinds of run mean, and each option; printed after the
// usage line.
extern const std::string kHelpText;

// The inputs of a request, as arguments and as the window's boxes.
enum class OddsField {
    TotalPersonTimes,
    PersonTimesPerBatch,
    Runs,
    Start,
    Budget,
    ClockTick,
    PurchaseTime,
    BatchTime,
    PurchasesPerMillisecond,
    Threads,
    Pause
};

// Reads one field's text into the request. Blanks around the number and full-width digits are
// read as the simulator's boxes read them; anything else that is not a whole number in the
// field's range gives the reason, and the request is left as it was. N and M below 1 are read
// here and refused by refusalReason with the window's own reason.
std::optional<std::string> readField(OddsField field, std::string_view text, OddsRequest& request);

// The arguments after the program's name. A text that says what is wrong when they do not fit.
// "--" ends the options: what follows is N and M even when it starts with "-". --machine takes
// the name of one of `machines`.
std::variant<CommandLine, std::string>
parseCommandLine(std::span<const std::string_view> arguments, int defaultThreads,
                 std::span<const NamedMachine> machines = kNamedMachines);

} // namespace zorvane
