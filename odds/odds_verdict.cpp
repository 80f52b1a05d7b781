#include "odds/odds_verdict.h"

#include "odds/number_texts.h"
#include "odds/report_texts.h"
#include "simulation/winnable_purchases.h"

namespace zorvane {
namespace {

// A batch of fewer purchases than this reads the clock once all the same, so the clock rate
// counts for more.
constexpr std::int32_t kRateSensitiveBelow = 64;
// A single exact cost this common is worth saying first.
constexpr double kNotableShare = 0.25;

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
                + std::to_string(OddsEngine::kRunsPerGroup) + " 次），算不出区间：至少要 2 组。";
    return line;
}

std::string comparisonLine(const ZorvaneEstimates& estimates)
{
    const Estimate& ratio = estimates.costRatio;
    const std::string times = "花费是" + std::string(kFairDrawHeading) + "的 " + ratioText(ratio.value)
                              + " 倍"
                              + (ratio.interval ? "（95% 区间 " + intervalText(ratio, ratioText) + "）" : "");
    if (!ratio.interval)
        return times + "；组数太少，分不清差别是否超出抽样误差。";
    if (!ratio.excludes(1.0))
        return times + "，与" + kFairDrawHeading + "的差别在抽样误差之内。";
    return "比" + std::string(kFairDrawHeading) + (ratio.value < 1.0 ? "便宜：" : "贵：") + times
           + "，差别超出抽样误差。";
}

std::string chanceLine(const std::string& within, const ChanceWithin& chance)
{
    std::string line = within + "中奖的机会：";
    if (chance.zorvane)
        line +=
            std::string(kZorvaneDrawsHeading) + " " + withInterval(*chance.zorvane, percentText, "") + "，";
    return line + kFairDrawHeading + " " + percentText(chance.fair) + "。";
}

} // namespace

std::string partialResultText(std::int64_t finished, std::int64_t requested)
{
    return "部分结果：已停止，只完成 " + std::to_string(finished) + " / " + std::to_string(requested)
           + " 次自动买；停止时还在进行的多是花费大的，没有算进来，所以结果偏低。";
}

std::vector<std::string> oddsVerdict(const OddsReport& report)
{
    const OddsRequest& request = report.request;
    std::vector<std::string> lines;
    if (report.estimates) {
        lines.push_back(costLine(report, *report.estimates));
        lines.push_back(comparisonLine(*report.estimates));
    } else {
        lines.push_back("还没有完成的自动买，无法下结论。");
    }
    lines.push_back(
        chanceLine("花满商品全价 " + yuanText(static_cast<double>(report.withinFullPrice.yuan)) + "元内",
                   report.withinFullPrice));
    if (report.withinBudget)
        lines.push_back(
            chanceLine("预算 " + yuanText(static_cast<double>(report.withinBudget->yuan)) + "元内",
                       *report.withinBudget));
    if (report.partial)
        lines.push_back(partialResultText(report.runs.count(), request.runs));
    if (request.totalPersonTimes > WinnablePurchases::kHighestWinningNumber)
        lines.push_back("N 大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + "：开奖号码只在 1 到 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 之间，号码大于 " + std::to_string(WinnablePurchases::kHighestWinningNumber)
                        + " 的人次永远不会中奖。");
    if (request.personTimesPerBatch > request.totalPersonTimes)
        lines.push_back("M 大于 N：每批花 " + yuanText(request.personTimesPerBatch) + "元，却只买到 "
                        + countText(request.totalPersonTimes) + " 个号码。");
    if (!report.commonCosts.empty() && report.commonCosts.front().share >= kNotableShare)
        lines.push_back(percentText(report.commonCosts.front().share) + " 的自动买恰好花费 "
                        + groupedInteger(report.commonCosts.front().yuan) + " 元：同一个种子会连用许多批。");
    if (request.personTimesPerBatch < kRateSensitiveBelow
        && request.personTimesPerBatch < request.totalPersonTimes)
        lines.push_back("M 小于 " + std::to_string(kRateSensitiveBelow) + " 时，" + kZorvaneDrawsHeading
                        + "的结果随电脑而变：时钟多久一跳，一批又用多少时间。");
    return lines;
}

} // namespace zorvane
