#include "odds_window/odds_charts.h"

#include "odds/number_texts.h"
#include "odds/report_rows.h"
#include "odds/report_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImageWriter>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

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

QValueAxis* valueAxis(const QString& title, double most, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, most);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->applyNiceNumbers();
    return axis;
}

// Yuan on the axis in 万 or 亿 once they run long, as they are read.
struct YuanScale {
    double divisor;
    const char* title;
};

YuanScale yuanScale(double mostYuan)
{
    if (mostYuan >= 1e9)
        return {1e8, "花费（亿元）"};
    if (mostYuan >= 1e5)
        return {1e4, "花费（万元）"};
    return {1, "花费（元）"};
}

QAbstractAxis* yuanAxis(double leastYuan, double mostYuan, bool logarithmic)
{
    const YuanScale scale = yuanScale(mostYuan);
    if (!logarithmic)
        return valueAxis(QString::fromUtf8(scale.title), mostYuan / scale.divisor, "%g");
    auto* axis = new QLogValueAxis;
    axis->setTitleText(QString::fromUtf8(scale.title) + QString::fromUtf8("，对数刻度"));
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setRange(leastYuan / scale.divisor, mostYuan / scale.divisor);
    return axis;
}

void fillWinChance(QChart* chart, const OddsReport& report)
{
    const double perBatch = report.request.personTimesPerBatch;
    const bool logarithmic = rangesDifferByOrdersOfMagnitude(report.runs, report.fair);
    const auto windowMostYuan = static_cast<double>(report.runs.mostBatches()) * perBatch;
    const double mostYuan =
        std::max(windowMostYuan, static_cast<double>(report.fair.yuanForShare(kP99Share)));
    // A logarithmic axis starts at the first batch's cost; a linear one at nothing spent.
    const double leastYuan = logarithmic ? perBatch : 0;
    const double divisor = yuanScale(mostYuan).divisor;

    auto* window = new QLineSeries;
    window->setName(QString::fromUtf8(kWindowDrawsHeading));
    window->append(leastYuan / divisor, 0);
    double chance = 0;
    const std::vector<std::int32_t>& sorted = report.runs.sortedBatches();
    for (auto it = sorted.begin(); it != sorted.end();) {
        const std::int32_t batches = *it;
        it = std::upper_bound(it, sorted.end(), batches);
        window->append(batches * perBatch / divisor, chance * 100);
        chance = static_cast<double>(it - sorted.begin()) / static_cast<double>(sorted.size());
        window->append(batches * perBatch / divisor, chance * 100);
    }
    window->append(mostYuan / divisor, chance * 100);
    window->setPen(QPen(kWindowDrawsColour, 2));

    auto* fair = new QLineSeries;
    fair->setName(QString::fromUtf8(kFairDrawHeading));
    for (int i = 0; i <= kFairCurvePoints; ++i) {
        const double share = static_cast<double>(i) / kFairCurvePoints;
        const double yuan =
            logarithmic ? leastYuan * std::pow(mostYuan / leastYuan, share) : mostYuan * share;
        fair->append(yuan / divisor, report.fair.chanceWonWithin(yuan / perBatch) * 100);
    }
    fair->setPen(QPen(kFairDrawColour, 2));
    chart->addSeries(fair);
    chart->addSeries(window);
    attachAxes(chart, yuanAxis(std::max(leastYuan, 1.0), mostYuan, logarithmic),
               valueAxis(QString::fromUtf8("已中奖的机会（%）"), 100, "%.0f%%"));
}

QString binLabel(const HistogramBin& bin)
{
    if (bin.open)
        return QString::fromUtf8(">")
               + QString::fromStdString(countText(static_cast<double>(bin.firstBatch - 1)));
    return QString::fromStdString(countText(static_cast<double>(bin.firstBatch)));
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
        ranges.append(binLabel(bin));
    }
    auto* series = new QBarSeries;
    series->append(window);
    series->append(fair);
    chart->addSeries(series);
    auto* rangeAxis = new QBarCategoryAxis;
    rangeAxis->append(ranges);
    rangeAxis->setTitleText(QString::fromUtf8("批数（每组的第一批）"));
    attachAxes(chart, rangeAxis, valueAxis(QString::fromUtf8("次数"), most, "%.0f"));
}

} // namespace

OddsCharts::OddsCharts(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
    , readout_(new QLabel(this))
    , winChanceView_(makeChartView("花费多少元后已中奖的机会", this))
    , histogramView_(makeChartView("中奖前的批数", this))
{
    caption_->setObjectName(QStringLiteral("chartCaption"));
    caption_->setWordWrap(true);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setAccessibleName(QString::fromUtf8("指针处的值"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    layout->addWidget(winChanceView_, 3);
    layout->addWidget(readout_);
    layout->addWidget(histogramView_, 2);
    clear();
}

void OddsCharts::showReport(const OddsReport& report)
{
    clear();
    shown_ = report;
    caption_->setText(QString::fromStdString(requestCaption(report.request)));
    caption_->setAccessibleName(caption_->text());
    if (report.runs.empty())
        return;
    fillWinChance(winChanceChart(), report);
    fillHistogram(histogramChart(), report);
    const double divisor =
        yuanScale(static_cast<double>(std::max(static_cast<std::int64_t>(report.runs.mostBatches())
                                                   * report.request.personTimesPerBatch,
                                               report.fair.yuanForShare(kP99Share))))
            .divisor;
    for (QAbstractSeries* series : winChanceChart()->series())
        connect(static_cast<QLineSeries*>(series), &QLineSeries::hovered, this,
                [this, divisor](const QPointF& point, bool entered) {
                    if (entered)
                        showReadout(point.x() * divisor);
                });
}

void OddsCharts::showReadout(double yuan)
{
    if (!shown_ || yuan < 0)
        return;
    const auto batches = static_cast<std::int64_t>(yuan / shown_->request.personTimesPerBatch);
    readout_->setText(QString::fromUtf8("花 %1 元以内中奖的机会：%2 %3，%4 %5")
                          .arg(QString::fromStdString(yuanText(yuan)), QString::fromUtf8(kWindowDrawsHeading),
                               QString::fromStdString(percentText(shown_->runs.chanceWonWithin(batches))),
                               QString::fromUtf8(kFairDrawHeading),
                               QString::fromStdString(
                                   percentText(shown_->fair.chanceWonWithin(static_cast<double>(batches))))));
}

void OddsCharts::clear()
{
    clearChart(winChanceChart());
    clearChart(histogramChart());
    shown_.reset();
    caption_->setText(QString::fromUtf8("还没有结果"));
    caption_->setAccessibleName(caption_->text());
    readout_->setText(QString::fromUtf8("把指针移到曲线上，可看花多少元以内中奖的机会"));
}

void OddsCharts::markStale()
{
    if (!shown_)
        return;
    caption_->setText(QString::fromUtf8("（旧结果，与输入框不符）%1")
                          .arg(QString::fromStdString(requestCaption(shown_->request))));
    caption_->setAccessibleName(caption_->text());
}

std::optional<QString> OddsCharts::saveAsPng(const QString& path)
{
    QImageWriter writer(path, "PNG");
    if (!writer.write(grab().toImage()))
        return writer.errorString();
    return std::nullopt;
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
