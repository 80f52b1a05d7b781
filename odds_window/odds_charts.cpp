#include "odds_window/odds_charts.h"

#include "odds/report_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace zorvane {
namespace {

constexpr int kFairCurvePoints = 400;
// One colour for each kind of draw in both charts.
const QColor kWindowDrawsColour(0x1F, 0x77, 0xB4);
const QColor kFairDrawColour(0xFF, 0x7F, 0x0E);

QChartView* makeChartView(const char* title, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(title));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setAccessibleName(chart->title());
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void attachAxes(QChart* chart, QAbstractAxis* xAxis, QAbstractAxis* yAxis)
{
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

void clearChart(QChart* chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QValueAxis* valueAxis(const char* title, double most, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromUtf8(title));
    axis->setRange(0, most);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->applyNiceNumbers();
    return axis;
}

void fillWinChance(QChart* chart, const OddsReport& report)
{
    const double perBatch = report.request.personTimesPerBatch;
    const auto windowMostYuan = static_cast<double>(report.runs.mostBatches()) * perBatch;
    const double mostYuan =
        std::max(windowMostYuan, static_cast<double>(report.fair.yuanForShare(kP99Share)));

    auto* window = new QLineSeries;
    window->setName(QString::fromUtf8(kWindowDrawsHeading));
    window->append(0, 0);
    double chance = 0;
    const std::vector<std::int32_t>& sorted = report.runs.sortedBatches();
    for (auto it = sorted.begin(); it != sorted.end();) {
        const std::int32_t batches = *it;
        it = std::upper_bound(it, sorted.end(), batches);
        window->append(batches * perBatch, chance);
        chance = static_cast<double>(it - sorted.begin()) / static_cast<double>(sorted.size());
        window->append(batches * perBatch, chance);
    }
    window->append(mostYuan, chance);
    window->setPen(QPen(kWindowDrawsColour, 2));

    auto* fair = new QLineSeries;
    fair->setName(QString::fromUtf8(kFairDrawHeading));
    for (int i = 0; i <= kFairCurvePoints; ++i) {
        const double yuan = mostYuan * i / kFairCurvePoints;
        fair->append(yuan, report.fair.chanceWonWithin(yuan / perBatch));
    }
    fair->setPen(QPen(kFairDrawColour, 2));
    chart->addSeries(fair);
    chart->addSeries(window);
    attachAxes(chart, valueAxis("花费（元）", mostYuan, "%.0f"), valueAxis("已中奖的机会", 1.0, "%.2f"));
}

void fillHistogram(QChart* chart, const OddsReport& report)
{
    auto* window = new QBarSet(QString::fromUtf8(kWindowDrawsHeading));
    auto* fair = new QBarSet(QString::fromUtf8(kFairDrawHeading));
    window->setColor(kWindowDrawsColour);
    fair->setColor(kFairDrawColour);
    QStringList ranges;
    double most = 1;
    for (const HistogramBin& bin : report.histogram) {
        window->append(static_cast<double>(bin.runs));
        fair->append(bin.fairRuns);
        most = std::max({most, static_cast<double>(bin.runs), bin.fairRuns});
        // Only the first batch of each bin: a dozen ranges such as 1001-1200 would not fit.
        ranges.append(QString::number(bin.firstBatch));
    }
    auto* series = new QBarSeries;
    series->append(window);
    series->append(fair);
    chart->addSeries(series);
    auto* rangeAxis = new QBarCategoryAxis;
    rangeAxis->append(ranges);
    rangeAxis->setTitleText(QString::fromUtf8("批数（每组的第一批）"));
    attachAxes(chart, rangeAxis, valueAxis("次数", most, "%.0f"));
}

} // namespace

OddsCharts::OddsCharts(QWidget* parent)
    : QWidget(parent)
    , winChanceView_(makeChartView("花费多少元后已中奖的机会", this))
    , histogramView_(makeChartView("中奖前的批数", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(winChanceView_, 3);
    layout->addWidget(histogramView_, 2);
}

void OddsCharts::showReport(const OddsReport& report)
{
    clear();
    if (report.runs.empty())
        return;
    fillWinChance(winChanceChart(), report);
    fillHistogram(histogramChart(), report);
}

void OddsCharts::clear()
{
    clearChart(winChanceChart());
    clearChart(histogramChart());
}

bool OddsCharts::saveAsPng(const QString& path)
{
    return grab().save(path, "PNG");
}

QChart* OddsCharts::winChanceChart() const
{
    return winChanceView_->chart();
}

QChart* OddsCharts::histogramChart() const
{
    return histogramView_->chart();
}

} // namespace zorvane
