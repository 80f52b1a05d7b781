/*
 * Works the odds window as a user does: it types into boxes found by object name, clicks the one
 * start and stop button and lets the event loop turn until the run ends. What the window then
 * shows or saves is compared with its report and with what the model functions make of that
 * report, so few figures are written out here. Each test builds its own window and shares nothing
 * with the others. The last test starts the program itself as a separate process, to see its
 * answers where no display is set.
 */
#include "odds/machine_grid.h"
#include "odds/report_csv.h"
#include "odds/report_texts.h"
#include "odds_window/odds_charts.h"
#include "odds_window/odds_window.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/figures_rows.h"
#include "simulation/simulator.h"
#include "tests/odds_window/odds_window_control.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace zorvane;

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// of rows for its namesake, which runs once a row; the members outside the slots section are
// helpers and do not run by themselves.
class OddsWindowTest : public QObject {
    Q_OBJECT

private:
    // Needs an idle window, because the same button would stop a run under way. It sets only N, M
    // and the number of runs, so the other boxes keep what they held.
    void runToTheEnd(OddsWindow& window, int total, int perBatch, int runs)
    {
        control<QLineEdit>(window, "totalPersonTimes")->setText(QString::number(total));
        control<QLineEdit>(window, "personTimesPerBatch")->setText(QString::number(perBatch));
        control<QLineEdit>(window, "runs")->setText(QString::number(runs));
        QTest::mouseClick(control<QPushButton>(window, "startStopButton"), Qt::LeftButton);
        // Keeps handling events while it waits. A timeout leaves this helper but not the test that
        // called it, so tests look at the report or the grid afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 120000);
    }

    // Answers false both for a tab that is absent and for one that is hidden; a caller need not
    // know which way the window puts the grid away.
    bool machineGridShown(OddsWindow& window)
    {
        auto* tabs = control<QTabWidget>(window, "chartTabs");
        const int tab = tabs->indexOf(control<QChartView>(window, "machineGridView"));
        return tab >= 0 && tabs->isTabVisible(tab);
    }

    // Series may share a name: on the grid's chart a tick's solid and dashed lines do, and the
    // interval bars have none. The matches keep the chart's order, and a series that is not a line
    // would appear as null.
    static QList<QLineSeries*> lineSeriesNamed(QChart* chart, const QString& name)
    {
        QList<QLineSeries*> named;
        for (QAbstractSeries* series : chart->series())
            if (series->name() == name)
                named.append(qobject_cast<QLineSeries*>(series));
        return named;
    }

private slots:
    void startsIdleWithTheMainWindowsNumbers()
    {
        OddsWindow window;
        QCOMPARE(control<QLineEdit>(window, "totalPersonTimes")->text(), QStringLiteral("7088"));
        QCOMPARE(control<QLineEdit>(window, "personTimesPerBatch")->text(), QStringLiteral("100"));
        QCOMPARE(control<QLineEdit>(window, "pause")->text(), QStringLiteral("1-5"));
        QCOMPARE(control<QPushButton>(window, "startStopButton")->text(), QStringLiteral("开始"));
        // There is nothing to save before the first report, so both save buttons start disabled.
        QVERIFY(!control<QPushButton>(window, "saveChartButton")->isEnabled());
        QVERIFY(!control<QPushButton>(window, "saveFiguresButton")->isEnabled());
        QVERIFY(!window.windowIcon().isNull());
    }

    void aFinishedRunShowsFiguresAndCharts()
    {
        OddsWindow window;
        window.show();
        runToTheEnd(window, 7088, 100, 300);

        // The progress counts runs of each kind, not their sum: it ends at 300 while the status
        // speaks of 600.
        QCOMPARE(control<QProgressBar>(window, "progress")->value(), 300);
        QCOMPARE(control<QLabel>(window, "status")->text(),
                 QStringLiteral("完成 600 次自动买（两种各 300 次）"));
        QCOMPARE(control<QPushButton>(window, "startStopButton")->text(), QStringLiteral("开始"));
        QVERIFY(window.report() && !window.report()->partial);
        auto* figures = control<QTableWidget>(window, "figures");
        // Headings, labels and cells are expected from the model's own lists, so a new row or
        // column needs no change here, except where a row is named by its number below.
        QCOMPARE(figures->columnCount(), static_cast<int>(kFiguresColumns.size()));
        for (std::size_t column = 0; column < kFiguresColumns.size(); ++column)
            QCOMPARE(figures->horizontalHeaderItem(static_cast<int>(column))->text(),
                     QString::fromUtf8(kFiguresColumns[column].heading));
        // Built afresh from the window's report, so the table must show that report and not an
        // earlier one.
        const std::vector<FiguresRow> rows = figuresRows(*window.report());
        QCOMPARE(figures->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            QCOMPARE(figures->verticalHeaderItem(row)->text(), QString::fromStdString(rows[row].label));
            for (std::size_t column = 0; column < kFiguresColumns.size(); ++column)
                QCOMPARE(figures->item(row, static_cast<int>(column))->text(),
                         QString::fromStdString(rows[row].cells[column]));
        }
        // Mean cost: after a win, its interval, first run, its interval, fair.
        QCOMPARE(figures->item(4, 4)->text(), QStringLiteral("7088"));
        // A long dash counts as no figure. Intervals need at least two groups after a win, and 300
        // runs are enough for that.
        for (const int column : {0, 1, 2, 3})
            QVERIFY2(!figures->item(4, column)->text().isEmpty() && figures->item(4, column)->text() != "—",
                     "three groups after a win and 300 first runs give figures and intervals");

        auto* charts = control<OddsCharts>(window, "charts");
        QStringList curves;
        for (QAbstractSeries* series : charts->winChanceChart()->series())
            curves << series->name();
        // The order counts as well as the names, since lists are compared item by item: the fair
        // draw first, then the runs after a win, then the first runs.
        QCOMPARE(curves, (QStringList{QString::fromUtf8(kFairDrawHeading), QStringLiteral("中奖后再自动买"),
                                      QStringLiteral("第一次自动买")}));
        // As many points as the model gives, so the chart neither thins out nor adds to the curve.
        QCOMPARE(lineSeriesNamed(charts->winChanceChart(), QStringLiteral("第一次自动买"))
                     .front()
                     ->points()
                     .size(),
                 static_cast<qsizetype>(zorvane::winChanceChart(*window.report()).firstRunDraws.size()));
        // The histogram has one series, the runs after a win, and its title has to say so because
        // the first runs are not drawn there.
        QCOMPARE(charts->histogramChart()->series().size(), 1);
        QCOMPARE(charts->histogramChart()->title(), QStringLiteral("中奖前的批数（中奖后再自动买）"));
        QVERIFY(control<QPushButton>(window, "saveChartButton")->isEnabled());
    }

    // Where the machine matters the grid's chart draws what the model makes of the report: a line
    // a tick through its batch times, each point's interval as a bar in its line's colour, and the
    // fair ratio across the whole axis.
    void theMachineGridChartDrawsTheGridOfTheReport()
    {
        OddsWindow window;
        window.show();
        // Seven a batch is below the limit where the machine matters and less than N, so the run
        // has a grid; an N of 50 keeps the work small.
        runToTheEnd(window, 50, 7, 100);
        QVERIFY(window.report() && !window.report()->partial);
        // The model is asked again for the same report, and everything below measures the drawn
        // chart against its answer.
        const std::optional<MachineGridChart> expected = zorvane::machineGridChart(*window.report());
        QVERIFY(expected);
        QVERIFY(machineGridShown(window));
        QChart* chart = control<OddsCharts>(window, "charts")->machineGridChart();

        using Bar = std::tuple<QRgb, double, double>; // colour, low, high
        // The bars are gathered from the model while the lines are checked, and compared with the
        // drawn ones at the end as a set, because nothing fixes the order in which bars are drawn.
        std::vector<Bar> expectedBars;
        QStringList expectedLegend;
        QCOMPARE(expected->lines.size(), kGridTicks.size());
        for (const MachineGridChart::Line& line : expected->lines) {
            const QString name = QString::fromStdString(line.name);
            expectedLegend << name;
            // The runs after a win solid, the first runs dashed, in the tick's colour.
            const QList<QLineSeries*> named = lineSeriesNamed(chart, name);
            // Checked before the two are picked by index. The first must be the runs after a win
            // and the second the first runs, as the pen styles below confirm.
            QCOMPARE(named.size(), 2);
            QCOMPARE(named[0]->pen().color(), named[1]->pen().color());
            QCOMPARE(named[0]->pen().style(), Qt::SolidLine);
            QCOMPARE(named[1]->pen().style(), Qt::DashLine);
            for (const auto& [points, series] :
                 {std::pair{&line.points, named[0]}, std::pair{&line.firstRunPoints, named[1]}}) {
                const QList<QPointF> drawn = series->points();
                // A point for each batch time, in the model and on the chart alike; the loop below
                // indexes both lists with one counter and relies on it.
                QCOMPARE(points->size(), kGridBatchTimes.size());
                QCOMPARE(drawn.size(), static_cast<qsizetype>(points->size()));
                for (std::size_t i = 0; i < points->size(); ++i) {
                    const MachineGridChart::Point& point = (*points)[i];
                    const QPointF at = drawn[static_cast<qsizetype>(i)];
                    QCOMPARE(at.y(), point.ratio);
                    // The first runs stand a little right of their batch time.
                    QVERIFY(at.x() >= point.batchMicroseconds && at.x() < point.batchMicroseconds * 1.3);
                    // Only the runs after a win stand exactly on their batch time. At 100 µs a
                    // first run may lie anywhere from 100 to just under 130, which keeps the two
                    // bars from covering each other.
                    if (series == named[0])
                        QCOMPARE(at.x(), point.batchMicroseconds);
                    // A point may lack an interval and then gets no bar. The place along the axis
                    // is left out of the comparison, so a bar is known by its colour and its two
                    // ends.
                    if (point.interval)
                        expectedBars.emplace_back(series->pen().color().rgb(), point.interval->low,
                                                  point.interval->high);
                }
            }
        }
        // Without this the comparison of bars would also pass when both lists are empty.
        QVERIFY2(!expectedBars.empty(), "ten groups a machine give intervals");
        // After the ticks the legend names the fair draw and then explains the solid and the
        // dashed line. The order matters in the final comparison.
        expectedLegend << QString::fromUtf8(kFairDrawHeading) << QString::fromUtf8(kSolidLineKind)
                       << QString::fromUtf8(kDashedLineKind);

        // A missing axis or one of another type comes out as null here, so the check below catches
        // both before either is used.
        auto* batchAxis = qobject_cast<QLogValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        auto* ratioAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(batchAxis && ratioAxis);
        QCOMPARE(batchAxis->titleText(), QString::fromStdString(expected->xTitle));
        QCOMPARE(ratioAxis->titleText(), QString::fromStdString(expected->yTitle));
        // The batch axis must leave room on both sides, so the outermost points do not sit on the
        // frame; the ratio axis may end exactly at the extremes.
        QVERIFY(batchAxis->min() < expected->xLeast && batchAxis->max() > expected->xMost);
        QVERIFY(ratioAxis->min() <= expected->yLeast && ratioAxis->max() >= expected->yMost);

        // Two points, from one end of the batch axis to the other, so the line has to be laid
        // after the axis has its final range.
        const QList<QLineSeries*> fair = lineSeriesNamed(chart, QString::fromUtf8(kFairDrawHeading));
        QCOMPARE(fair.size(), 1);
        QCOMPARE(fair.front()->points(), (QList<QPointF>{{batchAxis->min(), expected->fairRatio},
                                                         {batchAxis->max(), expected->fairRatio}}));
        QCOMPARE(expected->fairRatio, 1.0);
        QCOMPARE(fair.front()->pen().style(), Qt::DashDotLine);

        std::vector<Bar> drawnBars;
        // The bars are the series without a name, which is how they are told apart from the tick
        // lines, the fair line and the entries that explain the line kinds.
        for (QLineSeries* bar : lineSeriesNamed(chart, QString())) {
            const QList<QPointF> stroke = bar->points();
            // A bar is one stroke of six points. The stretch from the third to the fourth is
            // upright, at one x, and runs from the interval's low end to its high end.
            QCOMPARE(stroke.size(), 6);
            QCOMPARE(stroke[2].x(), stroke[3].x());
            drawnBars.emplace_back(bar->pen().color().rgb(), stroke[2].y(), stroke[3].y());
        }
        std::sort(expectedBars.begin(), expectedBars.end());
        std::sort(drawnBars.begin(), drawnBars.end());
        // Plain equality, so each end must be the model's double exactly; QCOMPARE would allow
        // doubles a small difference.
        QVERIFY(drawnBars == expectedBars);

        // A series is placed by the axes it is attached to, so one left unattached would not share
        // the scale the others are read by.
        for (QAbstractSeries* series : chart->series())
            QCOMPARE(series->attachedAxes(), (QList<QAbstractAxis*>{batchAxis, ratioAxis}));
        // As laid out on its tab: a legend that does not fit hides the names it has no room for.
        auto* tabs = control<QTabWidget>(window, "chartTabs");
        // Brings the tab to the front so that the chart gets its real size; the legend is laid out
        // only then.
        tabs->setCurrentWidget(control<QChartView>(window, "machineGridView"));
        const auto shownLegend = [chart] {
            QStringList legend;
            for (QLegendMarker* marker : chart->legend()->markers())
                if (marker->isVisible())
                    legend << marker->label();
            return legend;
        };
        // Tried repeatedly, since the layout follows through the event loop some time after the
        // tab changes.
        QTRY_COMPARE(shownLegend(), expectedLegend);
    }

    // After a run with a grid, a run on which the machine has no bearing leaves no grid behind.
    void noMachineGridWhereTheMachineDoesNotMatter_data()
    {
        // Two different reasons for no grid: an M of 64 is the limit itself, the first value at
        // which the machine no longer matters, while 50 of 50 is below it but buys everything in a
        // single batch.
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("perBatch");
        QTest::newRow("M of 64") << 1000 << static_cast<int>(kMachineMattersBelow);
        QTest::newRow("M of N") << 50 << 50;
    }

    void noMachineGridWhereTheMachineDoesNotMatter()
    {
        QFETCH(int, total);
        QFETCH(int, perBatch);
        OddsWindow window;
        window.show();
        // The first run must show a grid, or finding none after the second would prove nothing.
        runToTheEnd(window, 50, 7, 100);
        QVERIFY(machineGridShown(window));
        runToTheEnd(window, total, perBatch, 100);
        QVERIFY(window.report() && window.report()->grid.empty());
        QVERIFY(!machineGridShown(window));
        QChart* chart = control<OddsCharts>(window, "charts")->machineGridChart();
        // Hiding the tab is not enough: the chart behind it has to be empty too, with no lines or
        // axes of the earlier run.
        QVERIFY(chart->series().isEmpty());
        QVERIFY(chart->axes().isEmpty());
    }

    void aNewRunClearsTheMachineGrid()
    {
        OddsWindow window;
        window.show();
        runToTheEnd(window, 50, 7, 100);
        QChart* chart = control<OddsCharts>(window, "charts")->machineGridChart();
        QVERIFY(!chart->series().isEmpty());

        // A million person-times and ten million runs keep the engine busy long after the checks
        // below, so the window is surely still running when they look.
        control<QLineEdit>(window, "totalPersonTimes")->setText(QString::number(1000000));
        control<QLineEdit>(window, "runs")->setText(QString::number(10000000));
        auto* button = control<QPushButton>(window, "startStopButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(window.running());
        // The grid goes when the run starts, not when it ends, so old lines never stand beside a
        // run under way.
        QVERIFY(!machineGridShown(window));
        QVERIFY(chart->series().isEmpty());
        QVERIFY(chart->axes().isEmpty());
        // The second click stops the run, and the wait lets it end before the window is destroyed.
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 30000);
    }

    // The picture ends with the grid's chart where there is one, with the histogram where not.
    void theSavedChartEndsWithTheLastChartShown_data()
    {
        // Seven a batch brings a grid and a hundred a batch is past the limit, so the two rows
        // give a picture with the grid and one without.
        QTest::addColumn<int>("perBatch");
        QTest::addColumn<QString>("lastChart");
        QTest::newRow("machine grid") << 7 << QString::fromUtf8(kMachineGridTitle);
        QTest::newRow("no grid") << 100 << QString::fromUtf8(kHistogramTitle);
    }

    void theSavedChartEndsWithTheLastChartShown()
    {
        QFETCH(int, perBatch);
        QFETCH(QString, lastChart);
        OddsWindow window;
        window.show();
        runToTheEnd(window, 1000, perBatch, 100);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString png = directory.filePath(QStringLiteral("chart.png"));
        // A save returns nothing on success and the reason on failure.
        QCOMPARE(window.saveChart(png), std::nullopt);
        const QImage picture(png);

        QChartView* last = nullptr;
        // The view is sought by its chart's title, so the test needs to know nothing about the
        // order of the views.
        for (QChartView* view : control<OddsCharts>(window, "charts")->findChildren<QChartView*>())
            if (view->chart()->title() == lastChart)
                last = view;
        QVERIFY(last);
        // As the chart stands once its tab's events are all handled: not caught half laid out.
        QTest::qWait(100);
        // Images of different formats are never equal, whatever they show, so the grabbed view is
        // first brought to the format of the file.
        const QImage shown = last->grab().toImage().convertToFormat(picture.format());
        // Taller than the one chart, so the picture holds more than that chart alone.
        QVERIFY(picture.height() > shown.height());
        // Cuts the bottom strip out of the picture, as large as the view: with a picture 900 high
        // and a chart 300 high it would start at row 600.
        QCOMPARE(picture.copy(0, picture.height() - shown.height(), shown.width(), shown.height()), shown);
    }

    void staysResponsiveAndStopsALongRun()
    {
        OddsWindow window;
        window.show();
        // Far more work than the test waits for, so a finished run cannot be mistaken for a
        // stopped one.
        control<QLineEdit>(window, "totalPersonTimes")->setText(QString::number(1000000));
        control<QLineEdit>(window, "runs")->setText(QString::number(10000000));
        auto* button = control<QPushButton>(window, "startStopButton");
        QTest::mouseClick(button, Qt::LeftButton);
        // The click only starts the run and returns at once; the button now offers to stop it.
        QVERIFY(window.running());
        QCOMPARE(button->text(), QStringLiteral("停止"));
        // The progress moves while the event loop keeps turning.
        QTRY_VERIFY_WITH_TIMEOUT(control<QProgressBar>(window, "progress")->value() > 0, 30000);

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 30000);
        // Stopping keeps what was counted so far as a report marked partial, and the table below
        // is filled from it.
        QVERIFY(window.report() && window.report()->partial);
        QVERIFY(control<QLabel>(window, "status")->text().startsWith(QStringLiteral("部分结果：已停止")));
        QCOMPARE(button->text(), QStringLiteral("开始"));
        QVERIFY(control<QTableWidget>(window, "figures")->rowCount() > 0);
    }

    void savesTheChartAsPngAndTheFiguresAsCsv()
    {
        OddsWindow window;
        window.show();
        runToTheEnd(window, 1000, 10, 200);
        QTemporaryDir directory;
        QVERIFY(directory.isValid());

        const QString png = directory.filePath(QStringLiteral("chart.png"));
        // Reading the file back shows that it is a picture Qt can open, not merely that something
        // was written.
        QCOMPARE(window.saveChart(png), std::nullopt);
        QVERIFY(!QImage(png).isNull());

        const QString csv = directory.filePath(QStringLiteral("figures.csv"));
        QCOMPARE(window.saveFigures(csv), std::nullopt);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the text the CSV function gives: the file is opened without text mode, so
        // no line ending is converted on the way in.
        QCOMPARE(file.readAll().toStdString(), formatCsv(*window.report()));

        // A failed save says why.
        for (const auto& problem :
             {window.saveFigures(directory.filePath(QStringLiteral("missing/figures.csv"))),
              window.saveChart(directory.filePath(QStringLiteral("missing/chart.png")))}) {
            // The folder "missing" is never made, so neither file can be created, and both saves
            // have to report it.
            QVERIFY(problem);
            QVERIFY2(!problem->isEmpty(), "a reason");
        }
    }

    // What the boxes take and refuse: the command line's rules, never a silent correction.
    void boxesReadAsTheCommandLineAndSayWhatIsWrong_data()
    {
        // The columns are the box's object name, the text typed into it and a part of the message
        // the status must then contain.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("M of 0") << "personTimesPerBatch"
                                << "0" << QString::fromUtf8(kAutoBuyRefusedText);
        QTest::newRow("letters") << "totalPersonTimes"
                                 << "abc"
                                 << QStringLiteral(
                                        "N（商品所需总人次数）应为 1 到 2147483647 之间的整数，而不是“abc”");
        // One more than the largest start: 4294967296 is 2 to the 32nd, while the highest value
        // allowed is 4294967295.
        QTest::newRow("start past int") << "start"
                                        << "4294967296" << QStringLiteral("起始时钟应为 0 到 4294967295");
        QTest::newRow("tick of 0") << "clockTick"
                                   << "0" << QStringLiteral("时钟一跳应为 0.001 到 1000 毫秒");
        // Refused and not turned round: a range whose start is above its end is an error, even
        // though 1-5 could be meant.
        QTest::newRow("pause backwards") << "pause"
                                         << "5-1"
                                         << QStringLiteral("中奖后停顿应为 0 到 3600 秒之间的数，或 1-5 "
                                                           "这样的范围（起点不大于终点），而不是“5-1”");
        // One second above the longest pause of 3600.
        QTest::newRow("pause of an hour and more") << "pause"
                                                   << "3601" << QStringLiteral("中奖后停顿应为 0 到 3600 秒");
    }

    void boxesReadAsTheCommandLineAndSayWhatIsWrong()
    {
        QFETCH(QString, role);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        OddsWindow window;
        window.show();
        // Only one box is changed and the others keep their opening values, so the message can
        // only be about this one.
        control<QLineEdit>(window, role.toLatin1().constData())->setText(typed);
        QTest::mouseClick(control<QPushButton>(window, "startStopButton"), Qt::LeftButton);
        // Read straight after the click, without waiting: a refused request must not start at all,
        // not even for a moment.
        QVERIFY(!window.running());
        const QString status = control<QLabel>(window, "status")->text();
        QVERIFY2(status.startsWith(QStringLiteral("无法开始：")) && status.contains(said),
                 qPrintable(status));
    }

    void takesFullWidthDigitsAndStartsBeyondTwoToTheThirtyOne()
    {
        OddsWindow window;
        window.show();
        control<QLineEdit>(window, "totalPersonTimes")->setText(QStringLiteral("１０００"));
        control<QLineEdit>(window, "runs")->setText(QStringLiteral("２００"));
        // Above 2147483647, the largest signed 32-bit value, yet within the unsigned range, so the
        // start must not pass through an int on its way to the request.
        control<QLineEdit>(window, "start")->setText(QStringLiteral("3000000000"));
        control<QLineEdit>(window, "budget")->setText(QStringLiteral("500"));
        control<QLineEdit>(window, "clockTick")->setText(QStringLiteral("４"));
        control<QLineEdit>(window, "batchTime")->setText(QStringLiteral("0.5"));
        // Full-width digits around an ordinary hyphen and point. It reads as 0 to 2.5 seconds, so
        // the request must hold 0 and 2500 milliseconds.
        control<QLineEdit>(window, "pause")->setText(QStringLiteral("０-２.５"));
        QTest::mouseClick(control<QPushButton>(window, "startStopButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 120000);
        QVERIFY(window.report());
        // The report carries the request it was made from, so these checks show what the boxes
        // were read as, not only what is displayed.
        QCOMPARE(window.report()->request.totalPersonTimes, 1000);
        QCOMPARE(window.report()->request.runs, 200);
        QCOMPARE(window.report()->request.start, 3000000000u);
        QCOMPARE(window.report()->request.budget, std::optional<std::int64_t>(500));
        QCOMPARE(window.report()->request.pause, (PauseRange{0, 2'500 * kPicosecondsPerMillisecond}));
        const QString caption = control<QLabel>(window, "chartCaption")->text();
        // M and the purchase time were not typed, so 100 and 20 ns show that untouched boxes keep
        // their opening values.
        for (const char* part : {"N = 1000", "M = 100", "自动买 200 次", "起始时钟 3000000000 毫秒",
                                 "时钟每 4 毫秒一跳，每次购买 20 纳秒，每批另需 0.5 微秒"})
            QVERIFY2(caption.contains(QString::fromUtf8(part)), qPrintable(caption));
        QVERIFY(
            control<QLabel>(window, "verdict")->text().contains(QStringLiteral("预算 500元内中奖的机会")));

        // Typing after a run marks the figures as belonging to the earlier inputs.
        QTest::keyClick(control<QLineEdit>(window, "personTimesPerBatch"), Qt::Key_5);
        // The figures stay on view after the edit, so both the caption and the status have to say
        // that they no longer match the boxes.
        QVERIFY(control<QLabel>(window, "chartCaption")->text().startsWith(QStringLiteral("（旧结果")));
        QVERIFY(control<QLabel>(window, "status")->text().contains(QStringLiteral("输入已改动")));
    }

    // Without any display the program still answers its arguments, before the toolkit would
    // give up on the display; toolkit options still reach the toolkit.
    void answersItsArgumentsWithoutADisplay_data()
    {
        // The columns are the program's arguments, the exit code and a part of what it prints: 0
        // for help, even after a refused request, and 2 for every refusal.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("用法：zorvane-odds-gui");
        QTest::newRow("help after a refused request")
            << QStringList{"0", "1", "--help"} << 0 << QStringLiteral("用法：zorvane-odds-gui");
        QTest::newRow("M of 0") << QStringList{"7088", "0"} << 2 << QStringLiteral("一次买几人次都至少为1");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringLiteral("--bogus");
        // A minus sign with a digit is read as a number, so the answer is about the range of N and
        // not about an unknown option.
        QTest::newRow("negative N") << QStringList{"-5", "1"} << 2 << QStringLiteral("至少为1");
        // The toolkit's option and its value are set aside first. Otherwise "offscreen" would be
        // taken for N and the message would not name "abc".
        QTest::newRow("toolkit option, then bad N")
            << QStringList{"-platform", "offscreen", "abc", "1"} << 2 << QStringLiteral("“abc”");
    }

    void answersItsArgumentsWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the child can neither find a display nor inherit a platform
        // chosen for this test run, so any answer it gives comes from before the toolkit needs
        // one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZORVANE_ODDS_GUI), arguments);
        // Also false when the program could not be started, so a wrong path fails here.
        QVERIFY(program.waitForFinished(60000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Help and refusals may go to different streams; the two are joined because this test asks
        // what is said and not where.
        const QString output = QString::fromUtf8(program.readAllStandardOutput())
                               + QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(output.contains(said), qPrintable(output));
    }
};

// Supplies main with an application object, without which no widget can be built. The generated
// moc file is included below because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(OddsWindowTest)
#include "tst_odds_window.moc"
