#include "odds/command_line.h"

#include "odds/odds_engine.h"
#include "odds/quoted_entry.h"
#include "odds/run_clock.h"
#include "simulation/number_readers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zorvane {

const std::string kHelpText =
    "对同一组 N、M 连续自动买多次，先给出结论，再列出 Zorvane 抽签与公平抽签的对比：\n"
    "中奖前的批数和花费的平均数（附 95% 区间）、中位数、90% 与 99% 分位数，\n"
    "在全价和预算内中奖的机会，最常见的花费，以及批数的分布。\n"
    "  N                商品所需总人次数：共有 N 个号码，每个 1 元\n"
    "  M                一次买几人次：每批买 M 个不同的号码，花 M 元\n"
    "  批               按一次“购买一次”买下的 M 个号码；自动买一批接一批地买，直到中奖\n"
    "  公平抽签         每批以 M/N 的机会中奖的理想抽签，与 Zorvane 抽签对照\n"
    "  起始时钟         Zorvane 抽签用时钟（毫秒）给随机数播种；相同的起始时钟给出相同的结果\n"
    "  --runs 次数      自动买的次数（默认 "
    + std::to_string(OddsRequest{}.runs) + "）；每 " + std::to_string(OddsEngine::kRunsPerGroup)
    + " 次为一组，各组的起始时钟依次\n"
      "                   相差黄金分割步长 "
    + std::to_string(OddsEngine::kGroupStride)
    + " 毫秒（模 2^32），散布在整个时钟上；\n"
      "                   区间由各组的平均数算出，至少要 2 组\n"
      "  --start 毫秒     第一组开始时的时钟值（默认 "
    + std::to_string(OddsRequest{}.start)
    + "）\n"
      "  --budget 元      另给出在这么多元内中奖的机会\n"
      "  --purchases-per-ms 次数\n"
      "                   机器每毫秒能买多少人次（默认 "
    + std::to_string(RunClock::kDefaultPurchasesPerMillisecond)
    + "），决定时钟走多快；M 小时影响结果\n"
      "  --threads 线程数 同时使用的线程数（默认为处理器核数），不影响结果\n"
      "  --format 形式    table（默认，给人看）、csv 或 json（给脚本用）\n"
      "  --               其后的参数都是 N 和 M\n";

namespace {

struct FieldRule {
    OddsField field;
    std::string_view option; // empty for the positional N and M
    std::string_view what;
    std::int64_t lowest; // accepted
    std::int64_t highest;
    std::int64_t saidLowest; // in the reason: N and M below 1 are refused later, for another reason
    void (*store)(OddsRequest&, std::int64_t);
};

constexpr std::int64_t kMostThreads = 256;
constexpr std::int64_t kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Highest = std::numeric_limits<std::int32_t>::max();

const std::array kFieldRules{
    FieldRule{OddsField::TotalPersonTimes, "", "N（商品所需总人次数）", kInt32Lowest, kInt32Highest, 1,
              [](OddsRequest& r, std::int64_t v) { r.totalPersonTimes = static_cast<std::int32_t>(v); }},
    FieldRule{OddsField::PersonTimesPerBatch, "", "M（一次买几人次）", kInt32Lowest, kInt32Highest, 1,
              [](OddsRequest& r, std::int64_t v) { r.personTimesPerBatch = static_cast<std::int32_t>(v); }},
    FieldRule{OddsField::Runs, "--runs", "自动买的次数", 1, kMostRuns, 1,
              [](OddsRequest& r, std::int64_t v) { r.runs = v; }},
    FieldRule{OddsField::Start, "--start", "起始时钟", 0, std::numeric_limits<std::uint32_t>::max(), 0,
              [](OddsRequest& r, std::int64_t v) { r.start = static_cast<std::uint32_t>(v); }},
    FieldRule{OddsField::Budget, "--budget", "预算（元）", 0, kMostBudget, 0,
              [](OddsRequest& r, std::int64_t v) { r.budget = v; }},
    FieldRule{
        OddsField::PurchasesPerMillisecond, "--purchases-per-ms", "每毫秒购买次数", 1,
        static_cast<std::int64_t>(kMostPurchasesPerMillisecond), 1,
        [](OddsRequest& r, std::int64_t v) { r.purchasesPerMillisecond = static_cast<std::uint64_t>(v); }},
    FieldRule{OddsField::Threads, "--threads", "线程数", 1, kMostThreads, 1,
              [](OddsRequest& r, std::int64_t v) { r.threads = static_cast<int>(v); }},
};

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    const std::string folded = foldFullWidth(text);
    std::string_view digits = folded;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!digits.empty() && blank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && blank(digits.back()))
        digits.remove_suffix(1);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < lowest
        || value > highest)
        return std::nullopt;
    return value;
}

const FieldRule& ruleFor(OddsField field)
{
    return *std::find_if(kFieldRules.begin(), kFieldRules.end(),
                         [field](const FieldRule& rule) { return rule.field == field; });
}

struct FormName {
    std::string_view name;
    OutputForm form;
};

constexpr std::array kFormNames{
    FormName{"table", OutputForm::Table},
    FormName{"csv", OutputForm::Csv},
    FormName{"json", OutputForm::Json},
};

constexpr std::array kPositionals{OddsField::TotalPersonTimes, OddsField::PersonTimesPerBatch};

bool looksLikeOption(std::string_view argument)
{
    // "-5" is a number (refused later as N or M below 1), "-x" an option nobody knows.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

} // namespace

std::optional<std::string> readField(OddsField field, std::string_view text, OddsRequest& request)
{
    const FieldRule& rule = ruleFor(field);
    const auto value = wholeNumber(text, rule.lowest, rule.highest);
    if (!value)
        return std::string(rule.what) + "应为 " + std::to_string(rule.saidLowest) + " 到 "
               + std::to_string(rule.highest) + " 之间的整数，而不是" + quotedEntry(text);
    rule.store(request, *value);
    return std::nullopt;
}

std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments,
                                                        int defaultThreads)
{
    CommandLine line;
    line.request.threads = defaultThreads;
    std::size_t positionals = 0;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            line.helpAsked = true;
            return line;
        }
        if (optionsEnded || !looksLikeOption(argument)) {
            if (positionals == kPositionals.size())
                return "多余的参数" + quotedEntry(argument);
            if (auto problem = readField(kPositionals[positionals++], argument, line.request))
                return *problem;
            continue;
        }
        // --name value or --name=value
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto* rule = std::find_if(kFieldRules.begin(), kFieldRules.end(), [&](const FieldRule& entry) {
            return !entry.option.empty() && entry.option == name;
        });
        if (name != "--format" && rule == kFieldRules.end())
            return "未知的选项" + quotedEntry(name);
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return "选项" + quotedEntry(name) + "缺少值";
        }
        if (name == "--format") {
            const auto* form = std::find_if(kFormNames.begin(), kFormNames.end(),
                                            [&](const FormName& entry) { return entry.name == value; });
            if (form == kFormNames.end())
                return "输出形式应为 table、csv 或 json，而不是" + quotedEntry(value);
            line.form = form->form;
            continue;
        }
        if (auto problem = readField(rule->field, value, line.request))
            return *problem;
    }
    if (positionals < kPositionals.size())
        return "缺少 " + std::string(ruleFor(kPositionals[positionals]).what);
    return line;
}

} // namespace zorvane
