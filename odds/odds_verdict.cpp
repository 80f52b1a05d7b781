/*
 * Words the figures of an OddsReport as Chinese sentences. oddsVerdict fixes their order and
 * decides which of them apply, while the helpers above it each write one sentence from the
 * estimates they are given. An estimate may lack its interval or be absent altogether, and the
 * helpers then say less or return nothing, so that no claim goes further than the runs allow.
 * partialResultText also stands by itself, for callers that need just the note about a stop.
 */
#include "odds/odds_verdict.h"

#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/odds_plan.h"
#include "odds/report_texts.h"
#include "simulation/winnable_purchases.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zorvane {
namespace {

// A single exact cost this common is worth saying first.
constexpr double kNotableShare = 0.25;

// The unit follows the value and again the interval; a writer whose text needs no unit, such as
// percentText here, is given an empty one.
std::string withInterval(const Estimate& estimate, std::string (*write)(double), const char* unit)
{
    std::string text = write(estimate.value) + unit;
    if (estimate.interval)
        text += "（95% 区间 " + intervalText(estimate, write) + unit + "）";
    return text;
}

std::string costLine(const OddsReport& report, const ZorvaneEstimates& estimates)
{
    std::string line = std::string(kZorvaneDrawsHeading) + "平均花 "
                       + withInterval(estimates.meanYuan, yuanText, "元") + "中奖，" + kFairDrawHeading
                       + "平均花 " + yuanText(report.fair.meanYuan()) + "元。";
    if (!estimates.meanYuan.interval)
        line += "只有 " + std::to_string(report.groups) + " 组自动买（每组 "
                + std::to_string(OddsPlan::kRunsPerGroup) + " 次），算不出区间：至少要 2 组。";
    return line;
}

std::string comparisonLine(const ZorvaneEstimates& estimates)
{
    // Whether the draws differ is decided by the interval and not by the value: 0.95 with 0.92 to
    // 0.98 is called cheaper, while 0.95 with 0.90 to 1.02 stays within sampling error. Without an
    // interval neither can be said.
    const Estimate& ratio = estimates.costRatio;
    const std::string times = "花费是" + std::string(kFairDrawHeading) + "的 " + ratioText(ratio.value)
                              + " 倍"
                              + (ratio.interval ? "（95% 区间 " + intervalText(ratio, ratioText) + "）" : "");
    if (!ratio.interval)
        return times + "；组数太少，分不清差别是否超出抽样误差。";
    if (!ratio.excludes(1.0))
        return times + "，与" + kFairDrawHeading + "的差别在抽样误差之内。";
    // The interval leaves out 1 here, so the side of 1 on which the value lies gives the
    // direction.
    return "比" + std::string(kFairDrawHeading) + (ratio.value < 1.0 ? "便宜：" : "贵：") + times
           + "，差别超出抽样误差。";
}

// "15.625 毫秒", "1 微秒".
std::string durationText(std::uint64_t picoseconds)
{
    // From one millisecond up the text counts in milliseconds; half a millisecond is written as
    // 500 microseconds.
    if (picoseconds >= kPicosecondsPerMillisecond)
        return picosecondsIn(picoseconds, kPicosecondsPerMillisecond) + " 毫秒";
    return picosecondsIn(picoseconds, kPicosecondsPerMicrosecond) + " 微秒";
}

// The range of the cost ratio over some machines of the grid, and whether its direction holds
// on each of them.
std::optional<std::string> gridLine(const std::vector<MachineEstimate>& machines, const std::string& where)
{
    std::optional<double> lowest;
    std::optional<double> highest;
    int measured = 0;
    int cheaper = 0;
    int dearer = 0;
    for (const MachineEstimate& machine : machines) {
        // A machine without a finished run is not counted in `measured`, so it cannot keep the
        // others from agreeing on a direction.
        if (!machine.costRatio)
            continue;
        const Estimate& ratio = *machine.costRatio;
        // value_or lets the first measured machine set both ends of the range.
        lowest = std::min(lowest.value_or(ratio.value), ratio.value);
        highest = std::max(highest.value_or(ratio.value), ratio.value);
        ++measured;
        // A machine counts as cheaper or dearer when its whole interval lies on one side of 1. One
        // without an interval is measured but counts as neither, which rules out the wording that
        // all agree.
        cheaper += ratio.interval && ratio.interval->high < 1.0 ? 1 : 0;
        dearer += ratio.interval && ratio.interval->low > 1.0 ? 1 : 0;
    }
    if (measured == 0)
        return std::nullopt;
    const std::string fair = kFairDrawHeading;
    // With 9 machines measured, 9 cheaper gives "all cheaper"; 5 cheaper and 1 dearer gives the
    // mixed wording; 8 cheaper and none dearer says that on some the difference is within sampling
    // error.
    const std::string direction = cheaper == measured  ? "都比" + fair + "便宜"
                                  : dearer == measured ? "都比" + fair + "贵"
                                  : cheaper > 0 && dearer > 0
                                      ? "有的电脑上更便宜，有的更贵"
                                      : "有的电脑上与" + fair + "的差别在抽样误差之内";
    const std::string low = ratioText(*lowest);
    const std::string high = ratioText(*highest);
    // The texts are compared, not the numbers, so two ratios that round alike show as one figure
    // instead of a range from it to itself.
    const std::string range = low == high ? low : low + "–" + high;
    return where + "，平均花费是" + fair + "的 " + range + " 倍：" + direction + "。";
}

std::string chanceLine(const std::string& within, const ChanceWithin& chance)
{
    std::string line = within + "中奖的机会：";
    // Without a finished run the sentence gives the fair chance alone.
    if (chance.zorvane)
        line +=
            std::string(kZorvaneDrawsHeading) + " " + withInterval(*chance.zorvane, percentText, "") + "，";
    return line + kFairDrawHeading + " " + percentText(chance.fair) + "。";
}

} // namespace

std::string partialResultText(const OddsReport& report)
{
    const std::string lowBecause = "停止时还在进行的多是花费大的，没有算进来，所以";
    // With no run there is no figure to read low.
    if (report.runs.empty())
        return "部分结果：已停止，还没有完成的自动买，无法下结论。";
    if (report.runs.count() < report.request.runs)
        return "部分结果：已停止，只完成 " + std::to_string(report.runs.count()) + " / "
               + std::to_string(report.request.runs) + " 次自动买；" + lowBecause + "结果偏低。";
    std::int64_t finished = 0;
    for (const MachineEstimate& machine : report.grid)
        finished += machine.runs;
    // The count asked of one machine times the number of machines, to stand against the sum over
    // the whole grid.
    const std::int64_t requested = gridRuns(report.request) * static_cast<std::int64_t>(report.grid.size());
    return "部分结果：已停止，其他电脑上只完成 " + std::to_string(finished) + " / "
           + std::to_string(requested) + " 次自动买；" + lowBecause + "那些电脑上的比值偏低。";
}

std::vector<std::string> oddsVerdict(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::vector<std::string> lines;
    if (report.estimates) {
        lines.push_back(costLine(report, *report.estimates));
        lines.push_back(comparisonLine(*report.estimates));
    } else {
        lines.push_back(partialResultText(report));
    }
    lines.push_back(
        chanceLine("花满商品全价 " + yuanText(static_cast<double>(report.withinFullPrice.yuan)) + "元内",
                   report.withinFullPrice));
    if (report.withinBudget)
        lines.push_back(
            chanceLine("预算 " + yuanText(static_cast<double>(report.withinBudget->yuan)) + "元内",
                       *report.withinBudget));
    // Without estimates this text has already been given in place of the cost, so it is added here
    // just when there are estimates for it to qualify.
    if (report.partial && report.estimates)
        lines.push_back(partialResultText(report));
    if (request.totalPersonTimes > WinnablePurchases::kHighestWinningNumber)
        lines.push_back("N 大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + "：开奖号码只在 1 到 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 之间，号码大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 的人次永远不会中奖。");
    if (request.personTimesPerBatch > request.totalPersonTimes)
        lines.push_back("M 大于 N：每批花 " + yuanText(request.personTimesPerBatch) + "元，却只买到 "
                        + countText(request.totalPersonTimes) + " 个号码。");
    // The test for empty comes first because front() needs an element. A share of exactly 0.25 is
    // already mentioned.
    if (!report.commonCosts.empty() && report.commonCosts.front().share >= kNotableShare)
        lines.push_back(percentText(report.commonCosts.front().share) + " 的自动买恰好花费 "
                        + groupedInteger(report.commonCosts.front().yuan) + " 元：同一个种子会连用许多批。");
    if (machineMatters(request)) {
        // The first and last entries of kGridTicks and kGridBatchTimes are written as the ends of
        // a range, so both have to stay in ascending order.
        const auto overGrid =
            gridLine(report.grid, "在常见的电脑上（时钟每跳 " + durationText(kGridTicks.front()) + "–"
                                      + durationText(kGridTicks.back()) + "，每批另需 "
                                      + durationText(kGridBatchTimes.front()) + "–"
                                      + durationText(kGridBatchTimes.back()) + "）");
        // When no machine of the grid has a figure, the reader is still told that the result
        // depends on the computer.
        lines.push_back(overGrid.value_or("M 小于 " + std::to_string(kMachineMattersBelow) + " 时，"
                                          + kZorvaneDrawsHeading
                                          + "的结果随电脑而变：时钟多久一跳，一批又用多少时间。"));
        // gridLine takes a vector of machines, so those with exactly the Windows tick are copied
        // out; if none of them has a ratio, the sentence is left out.
        std::vector<MachineEstimate> windows;
        std::copy_if(
            report.grid.begin(), report.grid.end(), std::back_inserter(windows),
            [](const MachineEstimate& machine) { return machine.machine.tickPicoseconds == kWindowsTick; });
        if (const auto onWindows =
                gridLine(windows, "其中在 Windows 电脑上（时钟每跳 " + durationText(kWindowsTick) + "）"))
            lines.push_back(*onWindows);
    }
    return lines;
}

} // namespace zorvane
