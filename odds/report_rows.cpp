#include "odds/report_rows.h"

#include "odds/number_texts.h"
#include "odds/report_texts.h"

namespace zorvane {
namespace {

std::string yuanLabel(std::int64_t yuan)
{
    return yuanText(static_cast<double>(yuan)) + " 元内中奖的机会";
}

ReportRow chanceRow(std::string label, const ChanceWithin& chance)
{
    ReportRow row{std::move(label), kUnknownFigure, {}, percentText(chance.fair)};
    if (chance.zorvane) {
        row.zorvane = percentText(chance.zorvane->value);
        row.interval = intervalText(*chance.zorvane, percentText);
    }
    return row;
}

} // namespace

std::vector<ReportRow> reportRows(const OddsReport& report)
{
    std::vector<ReportRow> rows;
    for (const ComparisonRow& figure : report.afterAWin.comparison.rows) {
        auto write = figure.inYuan ? yuanText : countText;
        rows.push_back({figure.label, figure.zorvane ? write(*figure.zorvane) : kUnknownFigure,
                        figure.estimate ? intervalText(*figure.estimate, write) : "", write(figure.fair)});
    }
    rows.push_back(chanceRow("全价 " + yuanLabel(report.afterAWin.withinFullPrice.yuan),
                             report.afterAWin.withinFullPrice));
    if (report.afterAWin.withinBudget)
        rows.push_back(chanceRow("预算 " + yuanLabel(report.afterAWin.withinBudget->yuan),
                                 *report.afterAWin.withinBudget));
    ReportRow ratio{kRatioLabel, kUnknownFigure, {}, "1"};
    if (report.afterAWin.estimates) {
        ratio.zorvane = ratioText(report.afterAWin.estimates->costRatio.value);
        ratio.interval = intervalText(report.afterAWin.estimates->costRatio, ratioText);
    }
    rows.push_back(std::move(ratio));
    return rows;
}

std::string requestCaption(const OddsRequest& request)
{
    return "N = " + std::to_string(request.totalPersonTimes) + "，M = "
           + std::to_string(request.personTimesPerBatch) + "，自动买 " + std::to_string(request.runs)
           + " 次，起始时钟 " + std::to_string(request.start) + " 毫秒，" + machineText(request.machine);
}

} // namespace zorvane
