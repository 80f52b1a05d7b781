#include "odds/report_formats.h"
#include "odds/report_rows.h"
#include "odds_window/odds_charts.h"
#include "odds_window/odds_window.h"

#include <QChart>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvane;

class OddsWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename Control>
    Control* control(OddsWindow& window, const char* role)
    {
        auto* found = window.findChild<Control*>(QString::fromLatin1(role));
        if (!found)
            qFatal("no control %s", role);
        return found;
    }

    void runToTheEnd(OddsWindow& window, int total, int perBatch, int runs)
    {
        control<QSpinBox>(window, "totalPersonTimes")->setValue(total);
        control<QSpinBox>(window, "personTimesPerBatch")->setValue(perBatch);
        control<QSpinBox>(window, "runs")->setValue(runs);
        QTest::mouseClick(control<QPushButton>(window, "startStopButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 120000);
    }

private slots:
    void startsIdleWithTheMainWindowsNumbers()
    {
        OddsWindow window;
        QCOMPARE(control<QSpinBox>(window, "totalPersonTimes")->value(), 7088);
        QCOMPARE(control<QSpinBox>(window, "personTimesPerBatch")->value(), 100);
        QCOMPARE(control<QPushButton>(window, "startStopButton")->text(), QStringLiteral("开始"));
        QVERIFY(!control<QPushButton>(window, "saveChartButton")->isEnabled());
        QVERIFY(!control<QPushButton>(window, "saveFiguresButton")->isEnabled());
        QVERIFY(!window.windowIcon().isNull());
    }

    void aFinishedRunShowsFiguresAndCharts()
    {
        OddsWindow window;
        window.show();
        runToTheEnd(window, 7088, 100, 300);

        QCOMPARE(control<QProgressBar>(window, "progress")->value(), 300);
        QCOMPARE(control<QLabel>(window, "status")->text(), QStringLiteral("完成 300 次自动买"));
        QCOMPARE(control<QPushButton>(window, "startStopButton")->text(), QStringLiteral("开始"));
        QVERIFY(window.report() && !window.report()->partial);
        auto* figures = control<QTableWidget>(window, "figures");
        const std::vector<ReportRow> rows = reportRows(*window.report());
        QCOMPARE(figures->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            QCOMPARE(figures->verticalHeaderItem(row)->text(), QString::fromStdString(rows[row].label));
            QCOMPARE(figures->item(row, 0)->text(), QString::fromStdString(rows[row].window));
            QCOMPARE(figures->item(row, 1)->text(), QString::fromStdString(rows[row].interval));
            QCOMPARE(figures->item(row, 2)->text(), QString::fromStdString(rows[row].fair));
        }
        QCOMPARE(figures->item(4, 2)->text(), QStringLiteral("7088"));
        QVERIFY2(!figures->item(4, 1)->text().isEmpty(), "three groups give an interval");

        auto* charts = control<OddsCharts>(window, "charts");
        QCOMPARE(charts->winChanceChart()->series().size(), 2);
        QCOMPARE(charts->histogramChart()->series().size(), 1);
        QVERIFY(control<QPushButton>(window, "saveChartButton")->isEnabled());
    }

    void staysResponsiveAndStopsALongRun()
    {
        OddsWindow window;
        window.show();
        control<QSpinBox>(window, "totalPersonTimes")->setValue(1000000);
        control<QSpinBox>(window, "runs")->setValue(10000000);
        auto* button = control<QPushButton>(window, "startStopButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(window.running());
        QCOMPARE(button->text(), QStringLiteral("停止"));
        // The progress moves while the event loop keeps turning.
        QTRY_VERIFY_WITH_TIMEOUT(control<QProgressBar>(window, "progress")->value() > 0, 30000);

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 30000);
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
        QVERIFY(window.saveChart(png));
        QVERIFY(!QImage(png).isNull());

        const QString csv = directory.filePath(QStringLiteral("figures.csv"));
        QVERIFY(window.saveFigures(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), formatCsv(*window.report()));

        QVERIFY(!window.saveFigures(directory.filePath(QStringLiteral("missing/figures.csv"))));
        QVERIFY(!window.saveChart(directory.filePath(QStringLiteral("missing/chart.png"))));
    }
};

QTEST_MAIN(OddsWindowTest)
#include "tst_odds_window.moc"
