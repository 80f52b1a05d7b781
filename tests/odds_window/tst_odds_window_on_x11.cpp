// The odds window on a real X server, its keys and clicks coming through the server's test
// extension from a connection of the suite's own, as a user's would.
#include "odds_window/odds_charts.h"
#include "odds_window/odds_window.h"
#include "odds_window_model/chart_series.h"
#include "odds_window_model/odds_form.h"
#include "tests/odds_window/odds_window_control.h"
#include "tests/x11/x11_test_connection.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace zorvane;

namespace {

// Key symbols of the X protocol. Those of Latin-1 characters equal the character codes, so 0x61 is
// the letter a; keys without a character, such as End, have values of their own.
constexpr xcb_keysym_t kEndKey = 0xff57;
constexpr xcb_keysym_t kLetterA = 0x61;
constexpr xcb_keysym_t kLetterV = 0x76;

// Presses at the widget's centre in screen coordinates, so the widget must be on show and
// uncovered there. The event comes back through the server and is handled only when the event loop
// turns; callers therefore wait with a QTRY_ macro before they rely on its effect.
void click(const X11TestConnection& x11, QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    x11.click(centre.x(), centre.y());
    x11.send();
}

// Sends each character's code as its key symbol, which holds for Latin-1 text: the tests type
// digits, "-" and ".". At the first key that cannot be pressed it returns false without reaching
// send(), and the caller must check the result.
[[nodiscard]] bool type(const X11TestConnection& x11, const QString& digits)
{
    for (const QChar digit : digits)
        if (!x11.pressAndRelease(digit.unicode()))
            return false;
    // Keys pressed just before a call to type() go out with this send() too, which is why the
    // tests call send() themselves only where no typing or click follows.
    x11.send();
    return true;
}

} // namespace

// The connection to the server lasts for the whole suite, while each test gets a window of its own
// from init() and loses it in cleanup().
class OddsWindowOnX11Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A failed check in init() makes Qt Test skip the test function, so without a server no
        // test goes on to use the connection.
        QVERIFY2(x11_.connected(), "no X server");
        window_ = std::make_unique<OddsWindow>();
        window_->move(0, 0);
        window_->show();
        // Clicks go to a place on the screen and not to a widget, so the window has to be there
        // before the first one.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    // Runs after a failed test too, so a window left over cannot lie in the way of the next test's
    // clicks.
    void cleanup() { window_.reset(); }

    // The boxes changed while the runs went on: once they end, the figures say they are old.
    void anEditDuringARunMarksTheFiguresOld()
    {
        OddsRequest request;
        request.totalPersonTimes = 7088;
        request.personTimesPerBatch = 1;
        // The largest number of runs on a single thread keeps the work going while the keys are
        // typed; the check after the typing confirms that it did.
        request.runs = kMostRuns;
        request.threads = 1;
        window_->startWith(request);
        QVERIFY(window_->running());

        auto* total = control<QLineEdit>(*window_, "totalPersonTimes");
        click(x11_, total);
        QTRY_VERIFY(total->hasFocus());
        // The click leaves the cursor wherever the box's centre falls in the text, so End comes
        // first; four backspaces then remove the four digits of 7088.
        QVERIFY(x11_.pressAndRelease(kEndKey));
        for (int i = 0; i < 4; ++i)
            QVERIFY(x11_.pressAndRelease(kBackSpaceKey));
        QVERIFY(type(x11_, QStringLiteral("9999")));
        // Equality with the whole text shows that the old digits went and the new ones arrived, in
        // that order.
        QTRY_COMPARE(total->text(), QStringLiteral("9999"));
        QVERIFY2(window_->running(), "the edit came after the runs");

        click(x11_, control<QPushButton>(*window_, "startStopButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->running(), 60000);
        QVERIFY(window_->report() && window_->report()->partial);
        // The request comes from the report and still holds 7088, while the box now says 9999; the
        // caption and the status must speak of the former.
        const OddsRequest shown = window_->report()->request;
        QCOMPARE(control<QLabel>(*window_, "chartCaption")->text(),
                 QString::fromStdString(chartCaption(shown, true)));
        QCOMPARE(control<QLabel>(*window_, "status")->text(),
                 QString::fromStdString(staleFiguresText(shown)));
    }

    // A megabyte pasted into N is refused in a few dozen characters, and the window keeps its
    // width, before and after a run on corrected boxes.
    void aHugePasteIsRefusedWithoutWideningTheWindow()
    {
        // The width is asked of the X server and not of Qt, so it is the size the window has on
        // the screen.
        const std::optional<xcb_rectangle_t> before =
            x11_.geometry(static_cast<xcb_window_t>(window_->winId()));
        QVERIFY(before);
        QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('7')));

        auto* total = control<QLineEdit>(*window_, "totalPersonTimes");
        click(x11_, total);
        QTRY_VERIFY(total->hasFocus());
        // Selecting everything first makes the paste replace the box's text instead of adding to
        // it.
        QVERIFY(x11_.pressAndRelease(kLetterA, kControlKey));
        QVERIFY(x11_.pressAndRelease(kLetterV, kControlKey));
        x11_.send();
        // A QLineEdit cuts text at its maximum length, 32767 characters by default, so the wait
        // asks for more than a thousand and not for the full 1048576.
        QTRY_VERIFY(total->text().size() > 1000);

        auto* start = control<QPushButton>(*window_, "startStopButton");
        auto* status = control<QLabel>(*window_, "status");
        click(x11_, start);
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("无法开始：")));
        // The message is cut to 300 characters so that a failure does not print the pasted text.
        QVERIFY2(status->text().size() < 200, qPrintable(status->text().left(300)));
        // A width that stays the same sends no signal to wait for; the pause gives a late resize
        // time to reach the server before the width is read.
        QTest::qWait(200);
        const std::optional<xcb_rectangle_t> refused =
            x11_.geometry(static_cast<xcb_window_t>(window_->winId()));
        QVERIFY(refused);
        QCOMPARE(refused->width, before->width);

        click(x11_, total);
        QVERIFY(x11_.pressAndRelease(kLetterA, kControlKey));
        QVERIFY(type(x11_, QStringLiteral("7088")));
        QTRY_COMPARE(total->text(), QStringLiteral("7088"));
        click(x11_, start);
        // The window is new and the paste was refused, so the first report to appear belongs to
        // this run.
        QTRY_VERIFY_WITH_TIMEOUT(window_->report().has_value(), 120000);
        QTest::qWait(200);
        const std::optional<xcb_rectangle_t> after =
            x11_.geometry(static_cast<xcb_window_t>(window_->winId()));
        QVERIFY(after);
        QCOMPARE(after->width, before->width);
    }

    // A pause typed backwards is refused in the status line, naming the box; the boxes keep what
    // was typed and the figures on show stay. One typed right is run.
    void aPauseTypedInIsRefusedOrRun()
    {
        OddsRequest request;
        request.totalPersonTimes = 1000;
        request.runs = 200;
        window_->startWith(request);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->running(), 120000);
        QVERIFY(window_->report());
        auto* figures = control<QTableWidget>(*window_, "figures");
        const int rows = figures->rowCount();
        QVERIFY(rows > 0);
        // One figure's text is kept beside the row count, since a table filled again with other
        // figures could have the same number of rows.
        const QString meanCost = figures->item(4, 0)->text();

        auto* pause = control<QLineEdit>(*window_, "pause");
        auto* start = control<QPushButton>(*window_, "startStopButton");
        auto* status = control<QLabel>(*window_, "status");
        click(x11_, pause);
        QTRY_VERIFY(pause->hasFocus());
        QVERIFY(x11_.pressAndRelease(kLetterA, kControlKey));
        QVERIFY(type(x11_, QStringLiteral("5-1")));
        QTRY_COMPARE(pause->text(), QStringLiteral("5-1"));
        click(x11_, start);
        // The start of the status names the box at fault and its end quotes what was typed, so
        // both are checked and the wording between them is left free.
        QTRY_VERIFY(status->text().startsWith(QStringLiteral("无法开始：中奖后停顿应为")));
        QVERIFY2(status->text().endsWith(QStringLiteral("而不是“5-1”")), qPrintable(status->text()));
        QVERIFY(!window_->running());
        QCOMPARE(pause->text(), QStringLiteral("5-1"));
        QCOMPARE(figures->rowCount(), rows);
        QCOMPARE(figures->item(4, 0)->text(), meanCost);
        // The report on show is still that of the first run, whose request left the pause at its
        // default.
        QCOMPARE(window_->report()->request.pause, OddsRequest{}.pause);

        click(x11_, pause);
        QVERIFY(x11_.pressAndRelease(kLetterA, kControlKey));
        QVERIFY(type(x11_, QStringLiteral("2.5")));
        QTRY_COMPARE(pause->text(), QStringLiteral("2.5"));
        click(x11_, start);
        // Not running is no sufficient sign: it is true before the click is handled as well, with
        // the old report still in place. A pause other than the default shows that the report is
        // the new one.
        QTRY_VERIFY_WITH_TIMEOUT(!window_->running() && window_->report()
                                     && window_->report()->request.pause != OddsRequest{}.pause,
                                 120000);
        // A single number gives a range with equal ends: 2.5 seconds are 2500 milliseconds, held
        // in picoseconds.
        QCOMPARE(window_->report()->request.pause,
                 (PauseRange{2'500 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}));
        QCOMPARE(status->text(), QStringLiteral("完成 400 次自动买（两种各 200 次）"));
    }

    // The pointer on the first runs' curve, where the three curves part, reads all three chances.
    void thePointerOnTheFirstRunsCurveReadsEveryKind()
    {
        OddsRequest request;
        request.totalPersonTimes = 7088;
        request.personTimesPerBatch = 1;
        request.runs = 2000;
        window_->startWith(request);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->running(), 120000);
        QVERIFY(window_->report());
        const OddsReport& report = *window_->report();
        QChart* chart = control<OddsCharts>(*window_, "charts")->winChanceChart();
        QLineSeries* firstRuns = nullptr;
        // The series is found by the name the reader sees; the cast gives null if it is not a
        // line, and the check below catches that as well as a missing name.
        for (QAbstractSeries* series : chart->series())
            if (series->name() == QStringLiteral("第一次自动买"))
                firstRuns = qobject_cast<QLineSeries*>(series);
        QVERIFY(firstRuns);
        const double yuanPerUnit = zorvane::winChanceChart(report).yuanPerUnit;
        const double perBatch = report.request.personTimesPerBatch;
        // A point on a rise of the first runs' curve, well clear of the other two curves.
        std::optional<QPointF> apart;
        for (const QPointF& point : firstRuns->points()) {
            // From the axis back to batches: x times the unit gives yuan, and a person-time costs
            // one yuan, so dividing by the batch size gives batches.
            const double batches = point.x() * yuanPerUnit / perBatch;
            const double afterAWin =
                100 * report.afterAWin.runs.chanceWonWithin(static_cast<std::int64_t>(batches));
            const double fair = 100 * report.fair.chanceWonWithin(batches);
            // The point must lie between 20 % and 80 % and more than 15 points from both other
            // curves. At 50 %, for example, others at 70 % and 30 % are far enough away and one at
            // 60 % is not.
            if (point.y() > 20 && point.y() < 80 && std::abs(point.y() - afterAWin) > 15
                && std::abs(point.y() - fair) > 15) {
                apart = point;
                break;
            }
        }
        QVERIFY2(apart, "the first runs' curve parts from the others at 7088 1");
        auto* view = control<QChartView>(*window_, "winChanceView");
        auto* readout = control<QLabel>(*window_, "readout");
        // The text before the pointer arrives; the loop below takes a change from it as the sign
        // that the chart was reached.
        const QString hint = readout->text();
        // The chart lays its plot out again once the figures are in, so the point's place on the
        // screen is taken anew until a click there reaches the window.
        bool read = false;
        for (int attempt = 0; attempt < 10 && !read; ++attempt) {
            QCoreApplication::processEvents();
            // Goes from the series' values to the chart, then to the view and the screen.
            // mapFromScene() answers in the viewport's coordinates, so the viewport and not the
            // view maps them on.
            const QPoint onCurve =
                view->viewport()->mapToGlobal(view->mapFromScene(chart->mapToPosition(*apart, firstRuns)));
            x11_.click(onCurve.x(), onCurve.y());
            x11_.send();
            read = QTest::qWaitFor([&] { return readout->text() != hint; }, 1000);
        }
        QVERIFY(read);
        const QString shown = readout->text();
        // The words are checked and not the chances, because the pointer lands on a whole pixel
        // and the amount read there can differ a little from the chosen point.
        for (const char* part : {"元以内中奖的机会：中奖后再自动买 ", "，第一次自动买 ", "，公平抽签 "})
            QVERIFY2(shown.contains(QString::fromUtf8(part)), qPrintable(shown));
    }

private:
    X11TestConnection x11_;
    // Holds a window only between init() and cleanup().
    std::unique_ptr<OddsWindow> window_;
};

QTEST_MAIN(OddsWindowOnX11Test)
#include "tst_odds_window_on_x11.moc"
