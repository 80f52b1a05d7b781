/*
 * Turns the program's arguments into a request and holds the help text that explains them.
 * parseCommandLine walks the arguments once, tells positionals from options, and hands each
 * field's text to readField, which finds the field's row in kFieldRules, parses the text within
 * that row's bounds and stores the result. Times go through decimalPicoseconds, a pause through
 * readPause, the rest through wholeNumber. The first problem ends the walk and comes back as a
 * sentence for the user. Options act in the order typed, which matters for those that change the
 * machine.
 */
#include "odds/command_line.h"

#include "odds/machine_grid.h"
#include "odds/odds_plan.h"
#include "odds/quoted_entry.h"
#include "simulation/number_readers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zorvane {

// Defaults, machine times and group sizes are spliced in from the constants themselves, so the
// text follows when one of them changes. The extern declaration in the header gives this const
// external linkage; without it the string would be private to this file.
const std::string kHelpText =
    "对同一组 N、M 多次自动买，先给出结论，再列出两种自动买与公平抽签的对比：\n"
    "中奖前的批数和花费的平均数（各附 95% 区间）、中位数、90% 与 99% 分位数，\n"
    "在全价和预算内中奖的机会，以及中奖后再自动买最常见的花费和批数的分布。\n"
    "  N                商品所需总人次数：共有 N 个号码，每个 1 元\n"
    "  M                一次买几人次：每批买 M 个不同的号码，花 M 元\n"
    "  批               按一次“购买一次”买下的 M 个号码；自动买一批接一批地买，直到中奖\n"
    "  公平抽签         每批以 M/N 的机会中奖的理想抽签，与 Zorvane 抽签对照\n"
    "  起始时钟         Zorvane 抽签用时钟（毫秒）给随机数播种；相同的请求给出相同的结果\n"
    "  第一次自动买     刚打开程序后的第一次自动买：每次都是新打开的程序，按下的时刻\n"
    "                   散布在整个时钟（2^32 毫秒）和一跳之内，各次彼此独立，\n"
    "                   区间由各次算出，至少要 2 次\n"
    "  中奖后再自动买   关掉“中奖了”框、停顿一会儿（见 --pause）再按自动买：每 "
    + std::to_string(OddsPlan::kRunsPerGroup)
    + " 次为一组，\n"
      "                   一组是一次打开的程序，其第一次自动买不算；各组打开时的时钟依次相差\n"
      "                   黄金分割步长 "
    + std::to_string(OddsPlan::kGroupStride)
    + " 毫秒（模 2^32），散布在整个时钟上；\n"
      "                   区间由各组的平均数算出，至少要 2 组；最常见的花费和分布都是这一种的\n"
      "  --runs 次数      每种自动买各几次（默认 "
    + std::to_string(OddsRequest{}.runs)
    + "）\n"
      "  --start 毫秒     起始时钟：中奖后再自动买的第一组打开时、第一次自动买散布的起点（默认 "
    + std::to_string(OddsRequest{}.start)
    + "）\n"
      "  --budget 元      另给出在这么多元内中奖的机会\n"
      "  --machine 名称   模拟哪种电脑：windows（默认，"
    + machineText(kWindowsMachine)
    + "）\n"
      "                   或 linux（时钟按本系统粗时钟的精度跳，Debian 上是 "
    + picosecondsIn(kLinuxMachine.tickPicoseconds, kPicosecondsPerMillisecond) + " 毫秒；每次购买 "
    + picosecondsIn(kLinuxMachine.purchasePicoseconds, kPicosecondsPerNanosecond) + " 纳秒，每批另需 "
    + picosecondsIn(kLinuxMachine.batchPicoseconds, kPicosecondsPerMicrosecond)
    + " 微秒）\n"
      "                   或 browser（网页版："
    + machineText(kBrowserMachine)
    + "）\n"
      "  --clock-tick 毫秒      时钟多久一跳\n"
      "  --purchase-time 纳秒   每次购买的用时\n"
      "  --batch-time 微秒      每批除购买以外的用时（标题、标签和日志行）\n"
      "                   这三项改动机器的一项，按出现的先后生效；M 小于 "
    + std::to_string(kMachineMattersBelow)
    + " 时结果取决于机器，\n"
      "                   另在常见的 "
    + std::to_string(kGridTicks.size() * kGridBatchTimes.size())
    + " 种电脑上各做两种自动买，每种的次数少些，每 " + std::to_string(OddsPlan::kGridRunsPerGroup)
    + " 次为一组\n"
      "  --purchases-per-ms 次数\n"
      "                   旧的写法，相当于时钟每 1 毫秒一跳，每次购买 1/次数 毫秒，每批另需 "
    + std::to_string(kPurchasesPerRateBatch - 1)
    + "/次数 毫秒\n"
      "  --pause 秒       中奖后再按自动买之前停顿的秒数（默认 "
    + picosecondsIn(PauseRange{}.shortestPicoseconds, kPicosecondsPerSecond) + "-"
    + picosecondsIn(PauseRange{}.longestPicoseconds, kPicosecondsPerSecond)
    + "）：一个数，或 A-B 这样的范围，\n"
      "                   每次在其中均匀地取，可重现；0 即中奖后立刻再自动买；不影响第一次自动买\n"
      "  --threads 线程数 同时使用的线程数（默认为处理器核数），不影响结果\n"
      "  --format 形式    table（默认，给人看）、csv 或 json（给脚本用）\n"
      "  --               其后的参数都是 N 和 M\n";

namespace {

// One row of the table that drives parsing, storing and the error text of a field. For a field
// with a unit the three bounds are in picoseconds, so they are converted back with picosecondsIn
// before they are shown.
struct FieldRule {
    OddsField field;
    std::string_view option; // empty for the positional N and M
    std::string_view what;
    std::int64_t lowest; // accepted
    std::int64_t highest;
    // For N the text "abc" is answered with a range from 1, although "-5" is accepted at this
    // stage.
    std::int64_t saidLowest; // in the reason: N and M below 1 are refused later, for another reason
    // Called only with a value already found within lowest and highest, which is what makes the
    // narrowing casts in the rows lossless. Null for Pause, so readField must deal with that field
    // before it reaches a store call.
    void (*store)(OddsRequest&, std::int64_t);
    // A time is typed in `unit` with decimals and kept in picoseconds; other fields are whole numbers.
    std::uint64_t picosecondsPerUnit = 0;
    std::string_view unit = {};
};

constexpr std::int64_t kMostThreads = 256;
// N and M are bounded by the type they are stored in, so 2147483648 is refused here instead of
// wrapping to a negative number.
constexpr std::int64_t kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Highest = std::numeric_limits<std::int32_t>::max();

constexpr std::int64_t picoseconds(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

// Each OddsField needs a row here, because ruleFor relies on finding one. Rows are looked up by
// field or by option name, so their order carries no meaning.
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
        OddsField::ClockTick, "--clock-tick", "时钟一跳", picoseconds(kLeastTick), picoseconds(kMostTick),
        picoseconds(kLeastTick),
        [](OddsRequest& r, std::int64_t v) { r.machine.tickPicoseconds = static_cast<std::uint64_t>(v); },
        kPicosecondsPerMillisecond, "毫秒"},
    FieldRule{
        OddsField::BatchTime, "--batch-time", "每批的其余用时", 0, picoseconds(kMostBatchTime), 0,
        [](OddsRequest& r, std::int64_t v) { r.machine.batchPicoseconds = static_cast<std::uint64_t>(v); },
        kPicosecondsPerMicrosecond, "微秒"},
    FieldRule{
        OddsField::PurchaseTime, "--purchase-time", "每次购买的用时", 1, picoseconds(kMostPurchaseTime), 1,
        [](OddsRequest& r, std::int64_t v) { r.machine.purchasePicoseconds = static_cast<std::uint64_t>(v); },
        kPicosecondsPerNanosecond, "纳秒"},
    FieldRule{OddsField::PurchasesPerMillisecond, "--purchases-per-ms", "每毫秒购买次数", 1,
              static_cast<std::int64_t>(kMostPurchasesPerMillisecond), 1,
              [](OddsRequest& r, std::int64_t v) {
                  // Replaces the whole machine, not one part of it: a --clock-tick typed earlier
                  // is lost, one typed later still applies.
                  r.machine = machineOfPurchaseRate(static_cast<std::uint64_t>(v));
              }},
    FieldRule{OddsField::Threads, "--threads", "线程数", 1, kMostThreads, 1,
              [](OddsRequest& r, std::int64_t v) { r.threads = static_cast<int>(v); }},
    // One time or a range of them, so it is read by readPause rather than stored through here.
    FieldRule{OddsField::Pause, "--pause", "中奖后停顿", 0, picoseconds(kMostPause), 0, nullptr,
              kPicosecondsPerSecond, "秒"},
};

// Strips the blanks at both ends and then one leading "+", which std::from_chars would not accept.
// " +5 " becomes "5", while "+ 5" keeps its inner blank and is refused by the parsers. The result
// is a view into the argument, so the caller has to keep that text alive.
std::string_view trimmedNumber(std::string_view digits)
{
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!digits.empty() && blank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && blank(digits.back()))
        digits.remove_suffix(1);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    return digits;
}

// Gives the number only when the whole text is one: "12a" stops short of the end, and a value too
// large for 64 bits comes back as an error from std::from_chars; both yield nullopt, as does a
// number outside the bounds.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    // Kept in a named variable because the view taken from it below must not outlive the string.
    const std::string folded = foldFullWidth(text);
    const std::string_view digits = trimmedNumber(folded);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < lowest
        || value > highest)
        return std::nullopt;
    return value;
}

// "15.625" in a unit of `picosecondsPerUnit` (a power of ten) as a whole count of picoseconds,
// exactly: a decimal finer than a picosecond is refused rather than rounded.
std::optional<std::int64_t> decimalPicoseconds(std::string_view text, std::uint64_t picosecondsPerUnit,
                                               std::int64_t lowest, std::int64_t highest)
{
    const std::string folded = foldFullWidth(text);
    const std::string_view number = trimmedNumber(folded);
    // Without a point this is npos, and substr then takes the entire text as the whole part.
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Either side of the point may be missing, so "5." and ".5" are read, but not an empty text or
    // a lone ".".
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    if (!allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    // The value of the current decimal place. For "15.625" milliseconds it goes from 10^9 to 10^8,
    // 10^7 and 10^6, and the digits add 600000000, 20000000 and 5000000; the 15 whole units then
    // bring the sum to 15625000000 picoseconds. Integers throughout keep this exact, which a
    // double would not guarantee.
    std::uint64_t place = picosecondsPerUnit;
    std::uint64_t value = 0;
    for (const char digit : fraction) {
        place /= 10;
        // With milliseconds the ninth decimal is worth one picosecond, so a tenth ends here, even
        // if it is a 0.
        if (place == 0)
            return std::nullopt;
        value += static_cast<std::uint64_t>(digit - '0') * place;
    }
    // Leading zeros aside, more whole digits than the highest value has cannot be in range.
    const std::string_view significant = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    // Twelve digits stay below 10^12, so the accumulation that follows cannot overflow 64 bits.
    if (significant.size() > 12)
        return std::nullopt;
    std::uint64_t units = 0;
    for (const char digit : significant)
        units = units * 10 + static_cast<std::uint64_t>(digit - '0');
    // Dividing the limit, rather than multiplying first, keeps the product below from wrapping:
    // once past this test it is at most highest.
    if (units > static_cast<std::uint64_t>(highest) / picosecondsPerUnit)
        return std::nullopt;
    value += units * picosecondsPerUnit;
    // The upper bound is tested again because the fraction may carry the sum over it: with a limit
    // of 5 units, "5.5" passes the test on whole units and fails here.
    if (value < static_cast<std::uint64_t>(lowest) || value > static_cast<std::uint64_t>(highest))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// "2.5" or "1-5" (full-width digits and dash too): the range a person's pause is drawn from.
std::optional<PauseRange> readPause(std::string_view text, const FieldRule& rule)
{
    const std::string folded = foldFullWidth(text);
    const std::string_view range = trimmedNumber(folded);
    // The first dash splits the range, so "-5" leaves an empty start, which decimalPicoseconds
    // refuses; a negative pause cannot get through. Each end is trimmed again on its own, so "1 -
    // 5" reads like "1-5".
    const std::size_t dash = range.find('-');
    const std::string_view first = range.substr(0, dash);
    // A single number serves as both ends, so "2.5" becomes a range of no width.
    const std::string_view last = dash == std::string_view::npos ? first : range.substr(dash + 1);
    const auto shortest = decimalPicoseconds(first, rule.picosecondsPerUnit, rule.lowest, rule.highest);
    const auto longest = decimalPicoseconds(last, rule.picosecondsPerUnit, rule.lowest, rule.highest);
    // Equal ends are fine; "5-1" is refused, not swapped.
    if (!shortest || !longest || *shortest > *longest)
        return std::nullopt;
    return PauseRange{static_cast<std::uint64_t>(*shortest), static_cast<std::uint64_t>(*longest)};
}

// Dereferences the search result unchecked, which holds as long as the table has a row for the
// field.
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

// The order in which bare arguments are assigned: the first is N, the second M. Its size is also
// how many are required and accepted.
constexpr std::array kPositionals{OddsField::TotalPersonTimes, OddsField::PersonTimesPerBatch};

// A lone "-" and an empty argument count as positionals too, and are then refused as numbers.
bool looksLikeOption(std::string_view argument)
{
    // "-5" is a number (refused later as N or M below 1), "-x" an option nobody knows.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

// The name must match exactly, upper and lower case included.
std::optional<Machine> namedMachine(std::span<const NamedMachine> machines, std::string_view name)
{
    const auto found = std::find_if(machines.begin(), machines.end(),
                                    [name](const NamedMachine& entry) { return entry.name == name; });
    if (found == machines.end())
        return std::nullopt;
    return found->machine;
}

std::string machineNamesText(std::span<const NamedMachine> machines)
{
    std::string names;
    for (const NamedMachine& entry : machines)
        names += (names.empty() ? "" : "、") + std::string(entry.name);
    return names;
}

} // namespace

// Returns nullopt on success and the reason on failure. Each branch parses fully before it writes,
// which is how a refused text leaves the request untouched.
std::optional<std::string> readField(OddsField field, std::string_view text, OddsRequest& request)
{
    const FieldRule& rule = ruleFor(field);
    // Has to come before the test for a unit: a pause has a unit as well, and the branch below
    // would call its null store.
    if (field == OddsField::Pause) {
        const auto pause = readPause(text, rule);
        if (!pause)
            return std::string(rule.what) + "应为 0 到 "
                   + picosecondsIn(static_cast<std::uint64_t>(rule.highest), rule.picosecondsPerUnit)
                   + " 秒之间的数，或 1-5 这样的范围（起点不大于终点），而不是" + quotedEntry(text);
        request.pause = *pause;
        return std::nullopt;
    }
    if (rule.picosecondsPerUnit != 0) {
        const auto value = decimalPicoseconds(text, rule.picosecondsPerUnit, rule.lowest, rule.highest);
        if (!value)
            return std::string(rule.what) + "应为 "
                   + picosecondsIn(static_cast<std::uint64_t>(rule.saidLowest), rule.picosecondsPerUnit)
                   + " 到 " + picosecondsIn(static_cast<std::uint64_t>(rule.highest), rule.picosecondsPerUnit)
                   + " " + std::string(rule.unit) + "之间的数，而不是" + quotedEntry(text);
        rule.store(request, *value);
        return std::nullopt;
    }
    const auto value = wholeNumber(text, rule.lowest, rule.highest);
    if (!value)
        return std::string(rule.what) + "应为 " + std::to_string(rule.saidLowest) + " 到 "
               + std::to_string(rule.highest) + " 之间的整数，而不是" + quotedEntry(text);
    rule.store(request, *value);
    return std::nullopt;
}

std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments,
                                                        int defaultThreads,
                                                        std::span<const NamedMachine> machines)
{
    // Starts from the defaults of OddsRequest and OutputForm, so options that are not typed keep
    // them.
    CommandLine line;
    line.request.threads = defaultThreads;
    std::size_t positionals = 0;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the first "--" is a marker; a second one is taken as a positional and refused as a
        // number.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Ends the walk at once, so N and M may be missing and later arguments go unread. A
        // mistake before it is still reported instead of the help.
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            line.helpAsked = true;
            return line;
        }
        if (optionsEnded || !looksLikeOption(argument)) {
            // Tested before the array is indexed, so a third bare argument never reads past
            // kPositionals.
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
        // --format and --machine have no row in the table because they take names, not numbers.
        // For them alone rule may be the end iterator from here on, so both must be handled before
        // it is dereferenced.
        if (name != "--format" && name != "--machine" && rule == kFieldRules.end())
            return "未知的选项" + quotedEntry(name);
        std::string_view value;
        // "--budget=" gives an empty value, which readField then refuses as not being a number.
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like and steps over it, so "--start -5" is
            // reported as out of range and not as an unknown option.
            value = arguments[++i];
        } else {
            return "选项" + quotedEntry(name) + "缺少值";
        }
        if (name == "--machine") {
            const auto machine = namedMachine(machines, value);
            if (!machine)
                return "机器应为 " + machineNamesText(machines) + " 之一，而不是" + quotedEntry(value);
            // Overwrites all the machine's times, so --clock-tick, --purchase-time and
            // --batch-time only have effect when they come after --machine.
            line.request.machine = *machine;
            continue;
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
    // The count doubles as the index of the first one missing: 0 names N, 1 names M.
    if (positionals < kPositionals.size())
        return "缺少 " + std::string(ruleFor(kPositionals[positionals]).what);
    return line;
}

} // namespace zorvane
