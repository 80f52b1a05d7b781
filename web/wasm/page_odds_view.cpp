/*
 * Forwards what the odds window shows to methods of the page's JavaScript object, and reads the
 * boxes back from it. Simple values go straight through as call arguments. Figures take a longer
 * path: showFigures has the chart models built from the report, local helpers turn each into
 * nested plain objects and arrays, and one call hands the whole to the page. The property names
 * set here are the contract with the page's script, so a renamed one must change there too.
 */
#include "web/wasm/page_odds_view.h"

#include "odds/report_rows.h"
#include "odds_window_model/chart_series.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zorvane::web {

namespace {

using emscripten::val;

// Builds a JavaScript array with one element per item, in the items' order; an empty vector gives
// an empty array, not null. describe runs before this returns, so it may capture locals by
// reference.
template <typename Item, typename Describe>
val arrayOf(const std::vector<Item>& items, Describe describe)
{
    val array = val::array();
    for (const Item& item : items)
        array.call<void>("push", describe(item));
    return array;
}

val pointsOf(const std::vector<ChartPoint>& points)
{
    // Each point becomes a two-element array: x 3 and y 0.5 arrive as [3, 0.5].
    return arrayOf(points, [](const ChartPoint& point) {
        val pair = val::array();
        pair.call<void>("push", point.x);
        pair.call<void>("push", point.y);
        return pair;
    });
}

val rowsOf(const OddsReport& report)
{
    return arrayOf(reportRows(report), [](const ReportRow& row) {
        val described = val::object();
        described.set("label", row.label);
        described.set("zorvane", row.zorvane);
        described.set("interval", row.interval);
        described.set("fair", row.fair);
        return described;
    });
}

val winChanceOf(const WinChanceChart& chart)
{
    val described = val::object();
    described.set("title", chart.title);
    described.set("xTitle", chart.xTitle);
    described.set("yTitle", chart.yTitle);
    described.set("logarithmic", chart.logarithmic);
    described.set("xLeast", chart.xLeast);
    described.set("xMost", chart.xMost);
    described.set("yuanPerUnit", chart.yuanPerUnit);
    described.set("zorvaneDraws", pointsOf(chart.zorvaneDraws));
    described.set("firstRunDraws", pointsOf(chart.firstRunDraws));
    described.set("fairDraw", pointsOf(chart.fairDraw));
    return described;
}

val histogramOf(const HistogramChart& chart)
{
    val described = val::object();
    described.set("title", chart.title);
    described.set("xTitle", chart.xTitle);
    described.set("yTitle", chart.yTitle);
    described.set("labels", arrayOf(chart.labels, [](const std::string& label) { return val(label); }));
    described.set("zorvaneRuns", arrayOf(chart.zorvaneRuns, [](double runs) { return val(runs); }));
    described.set("fairRuns", arrayOf(chart.fairRuns, [](double runs) { return val(runs); }));
    described.set("axisMost", chart.axisMost);
    described.set("axisStep", chart.axisStep);
    // One readout per label, so readouts[i] belongs to labels[i] and the page can show it without
    // working it out.
    val readouts = val::array();
    for (std::size_t bin = 0; bin < chart.labels.size(); ++bin)
        readouts.call<void>("push", histogramReadout(chart, bin));
    described.set("readouts", readouts);
    return described;
}

// Sets both ends under the given names. With no interval both are null rather than left out, so
// the page can tell a missing interval from one that starts at 0.
void setInterval(val& described, const char* low, const char* high, const std::optional<Interval>& interval)
{
    described.set(low, interval ? val(interval->low) : val::null());
    described.set(high, interval ? val(interval->high) : val::null());
}

val gridPointOf(const MachineGridChart::Point& point)
{
    val described = val::object();
    described.set("batchMicroseconds", point.batchMicroseconds);
    described.set("ratio", point.ratio);
    setInterval(described, "low", "high", point.interval);
    return described;
}

val machineGridOf(const MachineGridChart& chart)
{
    val described = val::object();
    described.set("title", chart.title);
    described.set("xTitle", chart.xTitle);
    described.set("yTitle", chart.yTitle);
    described.set("xLeast", chart.xLeast);
    described.set("xMost", chart.xMost);
    described.set("yLeast", chart.yLeast);
    described.set("yMost", chart.yMost);
    described.set("fairRatio", chart.fairRatio);
    described.set("lines", arrayOf(chart.lines, [](const MachineGridChart::Line& line) {
                      val described = val::object();
                      described.set("name", line.name);
                      described.set("points", arrayOf(line.points, gridPointOf));
                      described.set("firstRunPoints", arrayOf(line.firstRunPoints, gridPointOf));
                      return described;
                  }));
    // Where the chart is read, and what it reads there.
    const std::vector<double> batchTimes = machineGridBatchTimes(chart);
    // Both arrays come from the same batchTimes, so entry i of readouts is the text for the time
    // at entry i of batchTimes; filling one from another list would put texts at the wrong times.
    described.set("batchTimes", arrayOf(batchTimes, [](double microseconds) { return val(microseconds); }));
    described.set("readouts", arrayOf(batchTimes, [&chart](double microseconds) {
                      return val(machineGridReadout(chart, microseconds));
                  }));
    return described;
}

} // namespace

PageOddsView::PageOddsView(emscripten::val page)
    : page_(std::move(page))
{
}

std::string PageOddsView::boxText(std::size_t field) const
{
    // Every call asks the page again; no text is kept here.
    return page_.call<std::string>("boxText", field);
}

void PageOddsView::setBoxText(std::size_t field, const std::string& text)
{
    page_.call<void>("setBoxText", field, text);
}

void PageOddsView::showStatus(const std::string& text)
{
    page_.call<void>("showStatus", text);
}

void PageOddsView::showStartStopText(const std::string& text)
{
    page_.call<void>("showStartStopText", text);
}

void PageOddsView::enableSaves(bool enabled)
{
    page_.call<void>("enableSaves", enabled);
}

void PageOddsView::showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns)
{
    // The counts go as doubles because a 64-bit integer does not reach JavaScript as an ordinary
    // number.
    page_.call<void>("showProgress", static_cast<double>(finishedRuns), static_cast<double>(requestedRuns));
}

void PageOddsView::showFigures(const OddsReport& report, const std::string& verdict)
{
    val figures = val::object();
    figures.set("verdict", verdict);
    figures.set("rows", rowsOf(report));
    // Both charts below are built only when there are after-a-win runs. With none, the page gets
    // null for each, while the rows and the verdict are still sent.
    const bool anyRun = !report.afterAWin.runs.empty();
    figures.set("winChance", anyRun ? winChanceOf(winChanceChart(report)) : val::null());
    figures.set("histogram", anyRun ? histogramOf(histogramChart(report)) : val::null());
    // The grid does not depend on anyRun: machineGridChart itself says whether the report has one.
    const auto grid = machineGridChart(report);
    figures.set("machineGrid", grid ? machineGridOf(*grid) : val::null());
    page_.call<void>("showFigures", figures);
}

void PageOddsView::clearFigures()
{
    page_.call<void>("clearFigures");
}

void PageOddsView::showCaption(const std::string& caption)
{
    page_.call<void>("showCaption", caption);
}

void PageOddsView::setProgressTimer(bool on)
{
    page_.call<void>("setProgressTimer", on);
}

void PageOddsView::showMessageBox(const std::string& text)
{
    page_.call<void>("showMessageBox", text);
}

} // namespace zorvane::web
