#include "odds/odds_verdict.h"

#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/odds_plan.h"
#include "odds/report_texts.h"
#include "simulation/winnable_purchases.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace zorvane {
namespace {

// A single exact cost this common is worth saying first.
constexpr double kNotableShare = 0.25;

std::string withInterval(const Estimate& estimate, std::string (*write)(double), const char* unit)
{
    std::string text = write(estimate.value) + unit;
    if (estimate.interval)
        text += "（95% 区间 " + intervalText(estimate, write) + unit + "）";
    return text;
}

// The kind of run as a person says it, to begin its sentence.
std::string spokenKind(const OddsRequest& request, RunKind kind)
{
    if (kind == RunKind::FirstRun)
        return "刚打开程序第一次自动买";
    return request.pause.longestPicoseconds == 0 ? "中奖后立刻再自动买" : "中奖后过几秒再自动买";
}

// Why a kind's figures come without an interval.
std::string tooFewForAnInterval(const KindFigures& figures, RunKind kind)
{
    if (kind == RunKind::FirstRun)
        return "只有 " + std::to_string(figures.groups) + " 次第一次自动买，算不出区间：至少要 2 次。";
    return "只有 " + std::to_string(figures.groups) + " 组自动买（每组 "
           + std::to_string(OddsPlan::kRunsPerGroup) + " 次），算不出区间：至少要 2 组。";
}

std::string ratioWithInterval(const Estimate& ratio)
{
    return ratioText(ratio.value) + " 倍"
           + (ratio.interval ? "（95% 区间 " + intervalText(ratio, ratioText) + "）" : "");
}

// Whether a kind is cheaper or dearer than the fair draw beyond sampling error, after its ratio.
std::string directionAgainstFair(const Estimate& ratio, RunKind kind)
{
    const std::string fair = kFairDrawHeading;
    if (!ratio.interval)
        return std::string("；") + (kind == RunKind::FirstRun ? "次数" : "组数") + "太少，分不清与" + fair
               + "的差别是否超出抽样误差。";
    if (!ratio.excludes(1.0))
        return "：与" + fair + "的差别在抽样误差之内。";
    return "：比" + fair + (ratio.value < 1.0 ? "便宜" : "贵") + "，差别超出抽样误差。";
}

// One kind in a sentence of its own: its mean cost, its ratio to the fair draw and what that means.
std::string kindLine(const OddsReport& report, RunKind kind)
{
    const KindFigures& figures = report.of(kind);
    const ZorvaneEstimates& estimates = *figures.estimates;
    std::string line = spokenKind(report.request, kind) + "，平均花 "
                       + withInterval(estimates.meanYuan, yuanText, "元") + "中奖，是" + kFairDrawHeading
                       + "的 " + ratioWithInterval(estimates.costRatio)
                       + directionAgainstFair(estimates.costRatio, kind);
    if (!estimates.meanYuan.interval)
        line += tooFewForAnInterval(figures, kind);
    return line;
}

std::string costLine(const OddsReport& report, const ZorvaneEstimates& estimates)
{
    std::string line = spokenKind(report.request, RunKind::AfterAWin) + "，平均花 "
                       + withInterval(estimates.meanYuan, yuanText, "元") + "中奖，" + kFairDrawHeading
                       + "平均花 " + yuanText(report.fair.meanYuan()) + "元。";
    if (!estimates.meanYuan.interval)
        line += tooFewForAnInterval(report.afterAWin, RunKind::AfterAWin);
    return line;
}

std::string comparisonLine(const ZorvaneEstimates& estimates)
{
    const Estimate& ratio = estimates.costRatio;
    const std::string times = "花费是" + std::string(kFairDrawHeading) + "的 " + ratioWithInterval(ratio);
    if (!ratio.interval)
        return times + "；组数太少，分不清差别是否超出抽样误差。";
    if (!ratio.excludes(1.0))
        return times + "，与" + kFairDrawHeading + "的差别在抽样误差之内。";
    return "比" + std::string(kFairDrawHeading) + (ratio.value < 1.0 ? "便宜：" : "贵：") + times
           + "，差别超出抽样误差。";
}

// The first run beside the runs after a win when the two cost the same within sampling error.
std::string agreementLine(const OddsReport& report)
{
    const ZorvaneEstimates& firstRun = *report.firstRun.estimates;
    return spokenKind(report.request, RunKind::FirstRun) + "的花费与" + kAfterAWinHeading
           + "的差别在抽样误差之内：平均花 " + withInterval(firstRun.meanYuan, yuanText, "元") + "，是"
           + kFairDrawHeading + "的 " + ratioWithInterval(firstRun.costRatio) + "。";
}

// The lines on what a win costs: in the shape of the runs after a win when the first run costs the
// same, otherwise a line for each kind.
std::vector<std::string> costLines(const OddsReport& report)
{
    const bool afterAWin = report.afterAWin.estimates.has_value();
    const bool firstRun = report.firstRun.estimates.has_value();
    if (report.kindsDiffer())
        return {kindLine(report, RunKind::FirstRun), kindLine(report, RunKind::AfterAWin),
                std::string(kFairDrawHeading) + "平均花 " + yuanText(report.fair.meanYuan()) + "元；"
                    + kFirstRunHeading + "与" + kAfterAWinHeading + "的花费不同，差别超出抽样误差。"};
    std::vector<std::string> lines;
    if (afterAWin) {
        lines.push_back(costLine(report, *report.afterAWin.estimates));
        lines.push_back(comparisonLine(*report.afterAWin.estimates));
    }
    if (report.kindsDifference)
        lines.push_back(agreementLine(report));
    else if (firstRun)
        lines.push_back(kindLine(report, RunKind::FirstRun)
                        + (afterAWin ? std::string("分不清两种自动买的差别是否超出抽样误差。") : ""));
    return lines;
}

// "15.625 毫秒", "1 微秒".
std::string durationText(std::uint64_t picoseconds)
{
    if (picoseconds >= kPicosecondsPerMillisecond)
        return picosecondsIn(picoseconds, kPicosecondsPerMillisecond) + " 毫秒";
    return picosecondsIn(picoseconds, kPicosecondsPerMicrosecond) + " 微秒";
}

// "0.800–0.950 倍，都比公平抽签便宜": the range of the cost ratio over some machines of the grid, for one kind.
std::optional<std::string> gridRange(const std::vector<MachineEstimate>& machines,
                                     std::optional<Estimate> MachineEstimate::*ratioOf)
{
    std::optional<double> lowest;
    std::optional<double> highest;
    int measured = 0;
    int cheaper = 0;
    int dearer = 0;
    for (const MachineEstimate& machine : machines) {
        if (!(machine.*ratioOf))
            continue;
        const Estimate& ratio = *(machine.*ratioOf);
        lowest = std::min(lowest.value_or(ratio.value), ratio.value);
        highest = std::max(highest.value_or(ratio.value), ratio.value);
        ++measured;
        cheaper += ratio.interval && ratio.interval->high < 1.0 ? 1 : 0;
        dearer += ratio.interval && ratio.interval->low > 1.0 ? 1 : 0;
    }
    if (measured == 0)
        return std::nullopt;
    const std::string fair = kFairDrawHeading;
    const std::string direction = cheaper == measured  ? "都比" + fair + "便宜"
                                  : dearer == measured ? "都比" + fair + "贵"
                                  : cheaper > 0 && dearer > 0
                                      ? "有的电脑上更便宜，有的更贵"
                                      : "有的电脑上与" + fair + "的差别在抽样误差之内";
    const std::string low = ratioText(*lowest);
    const std::string high = ratioText(*highest);
    return (low == high ? low : low + "–" + high) + " 倍，" + direction;
}

// The range of each kind's cost ratio over some machines of the grid, and whether its direction
// holds on each of them.
std::optional<std::string> gridLine(const std::vector<MachineEstimate>& machines, const std::string& where)
{
    const std::pair<const char*, std::optional<std::string>> kinds[] = {
        {kAfterAWinHeading, gridRange(machines, &MachineEstimate::costRatio)},
        {kFirstRunHeading, gridRange(machines, &MachineEstimate::firstRunCostRatio)},
    };
    std::string said;
    for (const auto& [heading, range] : kinds)
        if (range)
            said += (said.empty() ? "" : "；") + std::string(heading) + " " + *range;
    if (said.empty())
        return std::nullopt;
    return where + "，平均花费是" + kFairDrawHeading + "的：" + said + "。";
}

std::string chanceLine(const std::string& within, const ChanceWithin& afterAWin, const ChanceWithin& firstRun)
{
    std::string line = within + "中奖的机会：";
    const std::pair<const char*, const ChanceWithin*> kinds[] = {{kAfterAWinHeading, &afterAWin},
                                                                 {kFirstRunHeading, &firstRun}};
    for (const auto& [heading, chance] : kinds)
        if (chance->zorvane)
            line += std::string(heading) + " " + withInterval(*chance->zorvane, percentText, "") + "，";
    return line + kFairDrawHeading + " " + percentText(afterAWin.fair) + "。";
}

} // namespace

std::string partialResultText(const OddsReport& report)
{
    const std::string lowBecause = "停止时还在进行的多是花费大的，没有算进来，所以";
    const std::int64_t afterAWin = report.afterAWin.runs.count();
    const std::int64_t firstRun = report.firstRun.runs.count();
    const std::int64_t requested = report.request.runs;
    if (afterAWin == 0 && firstRun == 0)
        return "部分结果：已停止，还没有完成一次自动买。";
    if (afterAWin < requested || firstRun < requested)
        return "部分结果：已停止，只完成" + std::string(kAfterAWinHeading) + " " + std::to_string(afterAWin)
               + " / " + std::to_string(requested) + " 次、" + kFirstRunHeading + " "
               + std::to_string(firstRun) + " / " + std::to_string(requested) + " 次；" + lowBecause
               + "结果偏低。";
    std::int64_t finished = 0;
    for (const MachineEstimate& machine : report.grid)
        finished += machine.runs + machine.firstRunRuns;
    const std::int64_t gridRequested =
        2 * gridRuns(report.request) * static_cast<std::int64_t>(report.grid.size());
    return "部分结果：已停止，其他电脑上只完成 " + std::to_string(finished) + " / "
           + std::to_string(gridRequested) + " 次自动买（两种合计）；" + lowBecause
           + "那些电脑上的比值偏低。";
}

std::vector<std::string> oddsVerdict(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    const bool nothingFinished = !report.afterAWin.estimates && !report.firstRun.estimates;
    std::vector<std::string> lines = costLines(report);
    if (nothingFinished && !report.partial)
        lines.push_back("还没有完成的自动买，无法下结论。");
    if (!nothingFinished) {
        lines.push_back(
            chanceLine("花满商品全价 " + yuanText(static_cast<double>(request.totalPersonTimes)) + "元内",
                       report.afterAWin.withinFullPrice, report.firstRun.withinFullPrice));
        if (request.budget)
            lines.push_back(chanceLine("预算 " + yuanText(static_cast<double>(*request.budget)) + "元内",
                                       *report.afterAWin.withinBudget, *report.firstRun.withinBudget));
    }
    if (report.partial)
        lines.push_back(partialResultText(report));
    if (request.totalPersonTimes > WinnablePurchases::kHighestWinningNumber)
        lines.push_back("N 大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + "：开奖号码只在 1 到 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 之间，号码大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 的人次永远不会中奖。");
    if (request.personTimesPerBatch > request.totalPersonTimes)
        lines.push_back("M 大于 N：每批花 " + yuanText(request.personTimesPerBatch) + "元，却只买到 "
                        + countText(request.totalPersonTimes) + " 个号码。");
    if (!report.commonCosts.empty() && report.commonCosts.front().share >= kNotableShare)
        lines.push_back(std::string(kAfterAWinHeading) + "时，"
                        + percentText(report.commonCosts.front().share) + " 的自动买恰好花费 "
                        + groupedInteger(report.commonCosts.front().yuan) + " 元：同一个种子会连用许多批。");
    if (machineMatters(request)) {
        const auto overGrid =
            gridLine(report.grid, "在常见的电脑上（时钟每跳 " + durationText(kGridTicks.front()) + "–"
                                      + durationText(kGridTicks.back()) + "，每批另需 "
                                      + durationText(kGridBatchTimes.front()) + "–"
                                      + durationText(kGridBatchTimes.back()) + "）");
        lines.push_back(overGrid.value_or("M 小于 " + std::to_string(kMachineMattersBelow) + " 时，"
                                          + kZorvaneDrawsHeading
                                          + "的结果随电脑而变：时钟多久一跳，一批又用多少时间。"));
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
