#include "odds_window/odds_charts.h"

#include "odds/report_texts.h"
#include "odds_window_model/chart_palette.h"
#include "odds_window_model/chart_series.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImageWriter>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

// The batch-time axis reaches this factor beyond the grid's least and most batch times, so that
// the plot's edge cuts neither the end points' markers nor their intervals.
constexpr double kBatchAxisSpare = 2;
// An interval's caps reach this factor either side of its batch time.
constexpr double kIntervalCapSpread = 1.1;
// Intervals in a lighter shade of their line, so that where they overlap the points still read.
constexpr int kIntervalAlpha = 140;
// A tick's first runs stand this factor right of its runs after a win, so their intervals stand
// clear of each other.
constexpr double kFirstRunsApart = 1.15;

QColor qtColour(RgbColour colour)
{
    return {colour.red, colour.green, colour.blue};
}

// The view owns its chart. With a null parent, the view itself must later be adopted by a layout
// or a tab widget.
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

// Call this once the series are in the chart: only those present now are attached, and one added
// later would not follow these axes. The axes join the chart first, since a series can attach only
// to an axis of its own chart.
void attachAxes(QChart* chart, QAbstractAxis* xAxis, QAbstractAxis* yAxis)
{
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

// removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so without
// the delete each new report would leak the old axes. axes() returns a list of its own, which
// stays valid while axes are removed.
void clearChart(QChart* chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// The range is set before applyNiceNumbers, which works from it and may widen it to reach round
// ticks, for example from 97 to 100.
QValueAxis* valueAxis(const std::string& title, double most, const char* format)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(title));
    axis->setRange(0, most);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->applyNiceNumbers();
    return axis;
}

// Both ends carry a tick, so there is one more tick than steps: axisMost 20 and axisStep 5 give 4
// + 1 = 5. Rounding matters, since a quotient of 3.9999 would be cut to 3 by a plain cast.
QValueAxis* countAxis(const HistogramChart& chart)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(chart.yTitle));
    axis->setRange(0, chart.axisMost);
    axis->setTickCount(static_cast<int>(std::lround(chart.axisMost / chart.axisStep)) + 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// A logarithmic axis has no place for 0, so it starts at xLeast, which must be positive; the
// linear one starts at 0 and leaves xLeast unused.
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

QLineSeries* lineSeries(const char* name, const std::vector<ChartPoint>& points, RgbColour colour)
{
    auto* series = new QLineSeries;
    series->setName(QString::fromUtf8(name));
    for (const ChartPoint& point : points)
        series->append(point.x, point.y);
    series->setPen(QPen(qtColour(colour), 2));
    return series;
}

void fillWinChance(QChart* chart, const WinChanceChart& drawn)
{
    chart->addSeries(lineSeries(kFairDrawHeading, drawn.fairDraw, kFairDrawColour));
    for (const RunKind kind : kShownRunKinds)
        if (!drawn.draws(kind).empty())
            chart->addSeries(lineSeries(runKindHeading(kind), drawn.draws(kind), runKindColour(kind)));
    attachAxes(chart, yuanAxis(drawn), valueAxis(drawn.yTitle, 100, "%.0f%%"));
}

void fillHistogram(QChart* chart, const HistogramChart& drawn)
{
    auto* window = new QBarSet(QString::fromUtf8(runKindHeading(RunKind::AfterAWin)));
    auto* fair = new QBarSet(QString::fromUtf8(kFairDrawHeading));
    window->setColor(qtColour(kAfterAWinColour));
    fair->setColor(qtColour(kFairDrawColour));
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

// Widened by a factor because equal factors are equal distances on a logarithmic axis: 10 to 1000
// becomes 5 to 2000. xLeast must be above 0.
QLogValueAxis* batchTimeAxis(const MachineGridChart& chart)
{
    auto* axis = new QLogValueAxis;
    axis->setTitleText(QString::fromStdString(chart.xTitle));
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setRange(chart.xLeast / kBatchAxisSpare, chart.xMost * kBatchAxisSpare);
    return axis;
}

// Unlike valueAxis, this takes its lower end from the chart, so the ratios need not share the
// height with an empty stretch down to 0.
QValueAxis* ratioAxis(const MachineGridChart& chart)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(chart.yTitle));
    axis->setRange(chart.yLeast, chart.yMost);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->applyNiceNumbers();
    return axis;
}

// One stroke: along the lower cap, up the bar, along the upper cap.
QLineSeries* intervalBar(double batchMicroseconds, const Interval& interval, QColor colour)
{
    // Dividing and multiplying by one factor makes both halves of a cap equally long on the
    // logarithmic axis: at 110 they reach 100 and 121.
    const double left = batchMicroseconds / kIntervalCapSpread;
    const double right = batchMicroseconds * kIntervalCapSpread;
    auto* bar = new QLineSeries;
    // The lower cap ends at its right, so the stroke goes back to the middle before rising, and at
    // the top it goes left before crossing to the right.
    bar->append({{left, interval.low},
                 {right, interval.low},
                 {batchMicroseconds, interval.low},
                 {batchMicroseconds, interval.high},
                 {left, interval.high},
                 {right, interval.high}});
    colour.setAlpha(kIntervalAlpha);
    bar->setPen(QPen(colour, 1.5));
    return bar;
}

// The kinds of run told apart by their stroke, since each tick has its colour.
Qt::PenStyle kindStroke(RunKind kind)
{
    return kind == RunKind::AfterAWin ? Qt::SolidLine : Qt::DashLine;
}

void fillMachineGrid(QChart* chart, const MachineGridChart& drawn)
{
    QLogValueAxis* batchAxis = batchTimeAxis(drawn);
    std::vector<QLineSeries*> bars;
    std::vector<QLineSeries*> lines;
    for (std::size_t i = 0; i < drawn.lines.size(); ++i) {
        const QColor colour = qtColour(clockTickColour(i));
        for (const RunKind kind : kShownRunKinds) {
            const double apart = kind == RunKind::AfterAWin ? 1 : kFirstRunsApart;
            auto* line = new QLineSeries;
            line->setName(QString::fromStdString(drawn.lines[i].name));
            for (const MachineGridChart::Point& point : drawn.lines[i].of(kind)) {
                line->append(point.batchMicroseconds * apart, point.ratio);
                if (point.interval)
                    bars.push_back(intervalBar(point.batchMicroseconds * apart, *point.interval, colour));
            }
            line->setPen(QPen(colour, 2, kindStroke(kind)));
            line->setPointsVisible(true);
            // A line's marker size is the dot's radius, not its width.
            line->setMarkerSize(4);
            lines.push_back(line);
        }
    }
    // Across the whole axis: the fair draw is the same on every machine.
    auto* fair = new QLineSeries;
    fair->setName(QString::fromUtf8(kFairDrawHeading));
    fair->append(batchAxis->min(), drawn.fairRatio);
    fair->append(batchAxis->max(), drawn.fairRatio);
    fair->setPen(QPen(qtColour(kFairDrawColour), 2, Qt::DashDotLine));
    // No points: in the legend they say which stroke is which kind, the ticks' lines by colour.
    std::vector<QLineSeries*> strokes;
    for (const auto& [name, kind] :
         {std::pair{kSolidLineKind, RunKind::AfterAWin}, std::pair{kDashedLineKind, RunKind::FirstRun}}) {
        auto* stroke = new QLineSeries;
        stroke->setName(QString::fromUtf8(name));
        stroke->setPen(QPen(Qt::darkGray, 2, kindStroke(kind)));
        strokes.push_back(stroke);
    }

    // The intervals first, so that the lines and their markers lie over them.
    for (QLineSeries* bar : bars)
        chart->addSeries(bar);
    for (QLineSeries* line : lines)
        chart->addSeries(line);
    chart->addSeries(fair);
    for (QLineSeries* stroke : strokes)
        chart->addSeries(stroke);
    for (QLineSeries* bar : bars)
        for (QLegendMarker* marker : chart->legend()->markers(bar))
            marker->setVisible(false);
    // Each tick once in the legend: its first runs' line has the same colour.
    for (std::size_t i = 1; i < lines.size(); i += std::size(kShownRunKinds))
        for (QLegendMarker* marker : chart->legend()->markers(lines[i]))
            marker->setVisible(false);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // Six names do not fit in one row under the plot, and Qt's legend does not wrap: beside it,
    // one under another, each is read whole.
    chart->legend()->setAlignment(Qt::AlignRight);
    attachAxes(chart, batchAxis, ratioAxis(drawn));
}

// The parts one under another, as wide as the widest, at the parts' own pixel density.
QImage stackedPicture(const std::vector<QPixmap>& parts, int spacing, const QColor& background)
{
    // Needs at least one part. Sizes are summed in device-independent units and scaled at the end:
    // parts of 400×300 and 600×300 with spacing 6 make 600×606, which at a ratio of 2 is 1200×1212
    // pixels.
    const qreal pixelRatio = parts.front().devicePixelRatio();
    QSizeF size(0, 0);
    for (const QPixmap& part : parts) {
        size.setWidth(std::max(size.width(), part.deviceIndependentSize().width()));
        size.rheight() += part.deviceIndependentSize().height();
    }
    size.rheight() += static_cast<qreal>(spacing) * static_cast<qreal>(parts.size() - 1);
    QImage picture((size * pixelRatio).toSize(), QImage::Format_RGB32);
    // Set before painting, so that the painter counts in the same units as `top`. Without it, at a
    // ratio of 2, the parts would fill only the upper left quarter.
    picture.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels, and the gaps between parts and the strip beside a
    // narrower one are never painted over.
    picture.fill(background);
    QPainter painter(&picture);
    qreal top = 0;
    for (const QPixmap& part : parts) {
        painter.drawPixmap(QPointF(0, top), part);
        top += part.deviceIndependentSize().height() + spacing;
    }
    return picture;
}

} // namespace

OddsCharts::OddsCharts(QWidget* parent)
    : QWidget(parent)
    , caption_(new QLabel(this))
    , tabs_(new QTabWidget(this))
    , readout_(new QLabel)
    , winChanceView_(makeChartView(kWinChanceTitle, nullptr))
    , histogramView_(makeChartView(kHistogramTitle, nullptr))
    , machineGridView_(makeChartView(kMachineGridTitle, nullptr))
{
    caption_->setObjectName(QStringLiteral("chartCaption"));
    caption_->setWordWrap(true);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setAccessibleName(QString::fromUtf8("指针处的值"));
    tabs_->setObjectName(QStringLiteral("chartTabs"));
    tabs_->setDocumentMode(true);
    machineGridView_->setObjectName(QStringLiteral("machineGridView"));
    winChanceView_->setObjectName(QStringLiteral("winChanceView"));

    // The readout under the chart it reads, on the same tab.
    auto* winChancePage = new QWidget;
    auto* winChanceLayout = new QVBoxLayout(winChancePage);
    winChanceLayout->setContentsMargins(0, 0, 0, 0);
    winChanceLayout->addWidget(winChanceView_, 1);
    winChanceLayout->addWidget(readout_);
    tabs_->addTab(winChancePage, winChanceView_->chart()->title());
    tabs_->addTab(histogramView_, histogramView_->chart()->title());
    tabs_->addTab(machineGridView_, machineGridView_->chart()->title());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    layout->addWidget(tabs_, 1);
    clear();
}

void OddsCharts::showReport(const OddsReport& report)
{
    clear();
    shown_ = report;
    if (report.afterAWin.runs.empty())
        return;
    const WinChanceChart winChance = zorvane::winChanceChart(report);
    fillWinChance(winChanceChart(), winChance);
    fillHistogram(histogramChart(), zorvane::histogramChart(report));
    if (const auto machineGrid = zorvane::machineGridChart(report)) {
        fillMachineGrid(machineGridChart(), *machineGrid);
        showMachineGridTab(true);
    }
    for (QAbstractSeries* series : winChanceChart()->series())
        connect(static_cast<QLineSeries*>(series), &QLineSeries::hovered, this,
                [this, yuanPerUnit = winChance.yuanPerUnit](const QPointF& point, bool entered) {
                    if (entered && shown_)
                        readout_->setText(
                            QString::fromStdString(chanceReadout(*shown_, point.x() * yuanPerUnit)));
                });
}

// Returns to the state before any report. showReport depends on this, because the fill functions
// add to whatever a chart already holds.
void OddsCharts::clear()
{
    clearChart(winChanceChart());
    clearChart(histogramChart());
    clearChart(machineGridChart());
    showMachineGridTab(false);
    shown_.reset();
    readout_->setText(QString::fromUtf8(kReadoutHint));
}

void OddsCharts::setCaption(const QString& caption)
{
    caption_->setText(caption);
    caption_->setAccessibleName(caption);
}

void OddsCharts::showMachineGridTab(bool shown)
{
    // A hidden tab keeps its index, so the positions of the others do not shift.
    tabs_->setTabVisible(tabs_->indexOf(machineGridView_), shown);
}

// Every chart whose tab is shown, each as large as the one in front: one behind has the size it
// last had on the screen, or none yet. The pointer's readout belongs to the screen, not to the
// picture.
std::optional<QString> OddsCharts::saveAsPng(const QString& path)
{
    // In tab order. at() throws if a tab has no view here, where plain indexing would read past
    // the array.
    const std::array viewsByTab{winChanceView_, histogramView_, machineGridView_};
    QChartView* inFront = viewsByTab.at(static_cast<std::size_t>(tabs_->currentIndex()));
    // The caption goes in first and so heads the picture.
    std::vector<QPixmap> parts{caption_->grab()};
    for (int tab = 0; tab < tabs_->count(); ++tab) {
        if (!tabs_->isTabVisible(tab))
            continue;
        QChartView* view = viewsByTab.at(static_cast<std::size_t>(tab));
        if (view != inFront)
            view->resize(inFront->size());
        parts.push_back(view->grab());
    }
    const QImage picture = stackedPicture(parts, layout()->spacing(), palette().color(QPalette::Window));
    QImageWriter writer(path, "PNG");
    // An empty result means the picture was written; otherwise the caller gets the writer's
    // reason.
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

QChart* OddsCharts::machineGridChart() const
{
    return machineGridView_->chart();
}

} // namespace zorvane
