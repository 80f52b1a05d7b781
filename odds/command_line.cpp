#include "odds/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace zorvane {
namespace {

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string notAWholeNumber(std::string_view what, std::string_view text, std::int64_t lowest,
                            std::int64_t highest)
{
    return std::string(what) + "应为 " + std::to_string(lowest) + " 到 " + std::to_string(highest)
           + " 之间的整数，而不是“" + std::string(text) + "”";
}

struct NumberOption {
    std::string_view name;
    std::string_view what;
    std::int64_t lowest;
    std::int64_t highest;
    void (*store)(CommandLine&, std::int64_t);
};

constexpr std::int64_t kMostThreads = 256;

const std::array kNumberOptions{
    NumberOption{"--runs", "自动买的次数", 1, kMostRuns,
                 [](CommandLine& line, std::int64_t value) { line.request.runs = value; }},
    NumberOption{"--start", "起始时钟", 0, std::numeric_limits<std::uint32_t>::max(),
                 [](CommandLine& line, std::int64_t value) {
                     line.request.start = static_cast<std::uint32_t>(value);
                 }},
    NumberOption{
        "--threads", "线程数", 1, kMostThreads,
        [](CommandLine& line, std::int64_t value) { line.request.threads = static_cast<int>(value); }},
};

struct FormName {
    std::string_view name;
    OutputForm form;
};

constexpr std::array kFormNames{
    FormName{"table", OutputForm::Table},
    FormName{"csv", OutputForm::Csv},
    FormName{"json", OutputForm::Json},
};

struct Positional {
    std::string_view what;
    void (*store)(CommandLine&, std::int64_t);
};

const std::array kPositionals{
    Positional{"N（商品所需总人次数）",
               [](CommandLine& line, std::int64_t value) {
                   line.request.totalPersonTimes = static_cast<std::int32_t>(value);
               }},
    Positional{"M（一次买几人次）",
               [](CommandLine& line, std::int64_t value) {
                   line.request.personTimesPerBatch = static_cast<std::int32_t>(value);
               }},
};

} // namespace

std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments,
                                                        int defaultThreads)
{
    CommandLine line;
    line.request.threads = defaultThreads;
    std::size_t positionals = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.helpAsked = true;
            return line;
        }
        if (!argument.starts_with("--")) {
            if (positionals == kPositionals.size())
                return "多余的参数“" + std::string(argument) + "”";
            const Positional& positional = kPositionals[positionals++];
            // Below 1 is read here and refused later with the window's own reason.
            constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
            constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
            const auto value = wholeNumber(argument, lowest, highest);
            if (!value)
                return notAWholeNumber(positional.what, argument, 1, highest);
            positional.store(line, *value);
            continue;
        }
        // --name value or --name=value
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return "选项“" + std::string(name) + "”缺少值";
        }
        if (name == "--format") {
            const auto* form = std::find_if(kFormNames.begin(), kFormNames.end(),
                                            [&](const FormName& entry) { return entry.name == value; });
            if (form == kFormNames.end())
                return "输出形式应为 table、csv 或 json，而不是“" + std::string(value) + "”";
            line.form = form->form;
            continue;
        }
        const auto* option = std::find_if(kNumberOptions.begin(), kNumberOptions.end(),
                                          [&](const NumberOption& entry) { return entry.name == name; });
        if (option == kNumberOptions.end())
            return "未知的选项“" + std::string(name) + "”";
        const auto number = wholeNumber(value, option->lowest, option->highest);
        if (!number)
            return notAWholeNumber(option->what, value, option->lowest, option->highest);
        option->store(line, *number);
    }
    if (positionals < kPositionals.size())
        return "缺少 " + std::string(kPositionals[positionals].what);
    return line;
}

} // namespace zorvane
