#include "odds_window/odds_charts.h"

#include "odds/report_texts.h"
#include "odds_window_model/chart_series.h"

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

// One colour for each kind of draw in both charts.
const QColor kZorvaneDrawsColour(0x1F, 0x77, 0xB4);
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

QValueAxis* valueAxis(const std::string& title, double most, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(title));
    axis->setRange(0, most);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->applyNiceNumbers();
    return axis;
}

QValueAxis* countAxis(const HistogramChart& chart)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(chart.yTitle));
    axis->setRange(0, chart.axisMost);
    axis->setTickCount(static_cast<int>(std::lround(chart.axisMost / chart.axisStep)) + 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

QAbstractAxis* yuanAxis(const WinChanceChart& chart)
{
    if (!chart.logarithmic)
        return valueAxis(chart.xTitle, chart.xMost, "%g");
    auto* axis = new QLogValueAxis;
    axis->setTitleText(QString::fromStdString(chart.xTitle));
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setRange(chart.xLeast, chart.xMost);
    return axis;
}

QLineSeries* lineSeries(const char* name, const std::vector<ChartPoint>& points, const QColor& colour)
{
    auto* series = new QLineSeries;
    series->setName(QString::fromUtf8(name));
    for (const ChartPoint& point : points)
        series->append(point.x, point.y);
    series->setPen(QPen(colour, 2));
    return series;
}

void fillWinChance(QChart* chart, const WinChanceChart& drawn)
{
    chart->addSeries(lineSeries(kFairDrawHeading, drawn.fairDraw, kFairDrawColour));
    chart->addSeries(lineSeries(kZorvaneDrawsHeading, drawn.zorvaneDraws, kZorvaneDrawsColour));
    attachAxes(chart, yuanAxis(drawn), valueAxis(drawn.yTitle, 100, "%.0f%%"));
}

void fillHistogram(QChart* chart, const HistogramChart& drawn)
{
    auto* window = new QBarSet(QString::fromUtf8(kZorvaneDrawsHeading));
    auto* fair = new QBarSet(QString::fromUtf8(kFairDrawHeading));
    window->setColor(kZorvaneDrawsColour);
    fair->setColor(kFairDrawColour);
    QStringList labels;
    for (std::size_t i = 0; i < drawn.labels.size(); ++i) {
        window->append(drawn.zorvaneRuns[i]);
        fair->append(drawn.fairRuns[i]);
        labels.append(QString::fromStdString(drawn.labels[i]));
    }
    auto* series = new QBarSeries;
    series->append(window);
    series->append(fair);
    chart->addSeries(series);
    auto* rangeAxis = new QBarCategoryAxis;
    rangeAxis->append(labels);
    rangeAxis->setTitleText(QString::fromStdString(drawn.xTitle));
    attachAxes(chart, rangeAxis, countAxis(drawn));
}

} // namespace

OddsCharts::OddsCharts(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
    , readout_(new QLabel(this))
    , winChanceView_(makeChartView(kWinChanceTitle, this))
    , histogramView_(makeChartView(kHistogramTitle, this))
{
    caption_->setObjectName(QStringLiteral("chartCaption"));
    caption_->setWordWrap(true);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
    if (report.runs.empty())
        return;
    const WinChanceChart winChance = zorvane::winChanceChart(report);
    fillWinChance(winChanceChart(), winChance);
    fillHistogram(histogramChart(), zorvane::histogramChart(report));
    for (QAbstractSeries* series : winChanceChart()->series())
        connect(static_cast<QLineSeries*>(series), &QLineSeries::hovered, this,
                [this, yuanPerUnit = winChance.yuanPerUnit](const QPointF& point, bool entered) {
                    if (entered && shown_)
                        readout_->setText(
                            QString::fromStdString(chanceReadout(*shown_, point.x() * yuanPerUnit)));
                });
}

void OddsCharts::clear()
{
    clearChart(winChanceChart());
    clearChart(histogramChart());
    shown_.reset();
    readout_->setText(QString::fromUtf8(kReadoutHint));
}

void OddsCharts::setCaption(const QString& caption)
{
    caption_->setText(caption);
    caption_->setAccessibleName(caption);
}

std::optional<QString> OddsCharts::saveAsPng(const QString& path)
{
    // The pointer's readout belongs to the screen, not to the picture.
    readout_->hide();
    const QImage picture = grab().toImage();
    readout_->show();
    QImageWriter writer(path, "PNG");
    if (!writer.write(picture))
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
