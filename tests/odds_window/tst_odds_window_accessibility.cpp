/*
 * Walks the tree of controls that the toolkit offers to screen readers and checks that what it
 * finds there has a name. One test walks the whole window, idle and after runs. The others look up
 * single widgets by their role and compare the accessible name, and in two of them the accessible
 * role too, with the text a sighted user reads. Each test builds its own window, so no state
 * passes between them. Tests that start a run wait for running() to turn false before they read
 * what it left.
 */
#include "odds_window/odds_charts.h"
#include "odds_window/odds_window.h"
#include "tests/odds_window/odds_window_control.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace zorvane;

// The role is a column of a data table below; addColumn and QFETCH carry it in a QVariant, which
// needs the type declared.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Roles that only hold other controls; a screen reader says the controls inside them. The pages
// of tabs lie in a layered pane, and each tab is named by its text.
bool holdsOnlyOtherControls(QAccessible::Role role)
{
    return role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Pane
           || role == QAccessible::LayeredPane;
}

QString describe(QAccessibleInterface* node)
{
    // Parts of a widget that are no QObject, such as a table's cells, give null here and are
    // written as "item".
    const QObject* object = node->object();
    // The role is written in hexadecimal, so Client, 0x0a, shows as "role a".
    return QStringLiteral("%1(role %2)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) + ' ' + object->objectName()
                    : QStringLiteral("item"))
        .arg(static_cast<int>(node->role()), 0, 16);
}

// Every visible control below `node` that a screen reader would meet without a name.
void collectUnnamed(QAccessibleInterface* node, const QString& path, QStringList& unnamed)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Skipping an invisible child skips its whole subtree as well, because the recursion below
        // is not reached.
        if (!child || child->state().invisible)
            continue;
        const QString where = path + " / " + describe(child);
        // A name of nothing but spaces counts as none.
        if (!holdsOnlyOtherControls(child->role()) && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << where;
        // The descent goes on whether or not the child had a name, so an unnamed container does
        // not hide the controls inside it.
        collectUnnamed(child, where, unnamed);
    }
}

QString accessibleName(QWidget* widget)
{
    // A widget without an interface gives an empty name, so the caller's comparison fails with a
    // message instead of a crash on null.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class OddsWindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyVisibleControlHasAName_data()
    {
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("perBatch");
        // With 0 runs the test leaves the boxes alone and starts nothing, so the 100 beside it is
        // not used.
        QTest::newRow("idle") << 0 << 100;
        QTest::newRow("after a run") << 200 << 100;
        QTest::newRow("after a run with the machines' grid") << 200 << 10;
    }

    void everyVisibleControlHasAName()
    {
        QFETCH(int, runs);
        QFETCH(int, perBatch);
        OddsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (runs > 0) {
            control<QLineEdit>(window, "totalPersonTimes")->setText(QString::number(1000));
            control<QLineEdit>(window, "personTimesPerBatch")->setText(QString::number(perBatch));
            control<QLineEdit>(window, "runs")->setText(QString::number(runs));
            control<QPushButton>(window, "startStopButton")->click();
            // The runs go on after click() returns. The macro keeps the event loop turning, and
            // the walk then sees the window with its results in place.
            QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 120000);
        }
        QStringList unnamed;
        // The walk starts with the window's children; the window's own name is not checked.
        collectUnnamed(QAccessible::queryAccessibleInterface(&window), QStringLiteral("window"), unnamed);
        // The paths are gathered first and shown together, one to a line, so a single failure
        // lists each unnamed control.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    }

    void numberBoxesAreNamedByTheCaptionBesideThem_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("caption");
        QTest::newRow("N") << "totalPersonTimes"
                           << "商品所需总人次数";
        QTest::newRow("M") << "personTimesPerBatch"
                           << "一次买几人次";
        QTest::newRow("runs") << "runs"
                              << "自动买次数";
        QTest::newRow("start") << "start"
                               << "起始时钟（毫秒）";
        QTest::newRow("budget") << "budget"
                                << "预算（元）";
        QTest::newRow("tick") << "clockTick"
                              << "时钟一跳（毫秒）";
        QTest::newRow("pause") << "pause"
                               << "中奖后停顿（秒）";
    }

    void numberBoxesAreNamedByTheCaptionBesideThem()
    {
        QFETCH(QString, role);
        QFETCH(QString, caption);
        OddsWindow window;
        auto* box = control<QLineEdit>(window, role);
        // Gathering the captions of all the labels that have this box as buddy makes the
        // comparison below fail on a missing label and on a second one, as well as on a wrong
        // text.
        QStringList captions;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy() == box)
                captions << label->text();
        QCOMPARE(captions, QStringList{caption});
        QCOMPARE(accessibleName(box), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::EditableText);
    }

    void othersAreNamedByWhatTheyShow_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("accessibleRole");
        QTest::newRow("start button") << "startStopButton"
                                      << "开始" << QAccessible::Button;
        QTest::newRow("save chart") << "saveChartButton"
                                    << "保存图表…" << QAccessible::Button;
        QTest::newRow("save figures") << "saveFiguresButton"
                                      << "保存数据…" << QAccessible::Button;
        QTest::newRow("progress") << "progress"
                                  << "进度" << QAccessible::ProgressBar;
        QTest::newRow("idle status") << "status"
                                     << "状态" << QAccessible::StaticText;
        QTest::newRow("figures") << "figures"
                                 << "中奖后再自动买、第一次自动买与公平抽签" << QAccessible::Table;
    }

    void othersAreNamedByWhatTheyShow()
    {
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, accessibleRole);
        OddsWindow window;
        QWidget* widget = control<QWidget>(window, role);
        QCOMPARE(accessibleName(widget), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->role(), accessibleRole);
    }

    // A chart view is a plain client area to the toolkit, which the walk above lets pass.
    void chartsAreNamedByTheirTitles()
    {
        OddsWindow window;
        const QList<QChartView*> views = control<OddsCharts>(window, "charts")->findChildren<QChartView*>();
        // The fixed count keeps the loop below from passing on an empty list.
        QCOMPARE(views.size(), 3);
        for (QChartView* view : views) {
            // Without this an untitled chart with an unnamed view would pass, as two empty strings
            // compare equal.
            QVERIFY(!view->chart()->title().isEmpty());
            QCOMPARE(accessibleName(view), view->chart()->title());
        }
    }

    void namesFollowTheTextsOfARun()
    {
        OddsWindow window;
        window.show();
        auto* button = control<QPushButton>(window, "startStopButton");
        auto* status = control<QLabel>(window, "status");
        // Ten million runs at one in a million are far more than can end between the two clicks,
        // so the second click stops a run still under way.
        control<QLineEdit>(window, "totalPersonTimes")->setText(QString::number(1000000));
        control<QLineEdit>(window, "runs")->setText(QString::number(10000000));
        button->click();
        // Read straight after click() with no turn of the event loop: the button's text and its
        // accessible name must change within the click's own handler.
        QCOMPARE(accessibleName(button), QStringLiteral("停止"));
        QCOMPARE(accessibleName(status), status->text());
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.running(), 30000);
        // The opening words mark partial results, so the run was stopped and did not come to its
        // own end.
        QVERIFY(status->text().startsWith(QStringLiteral("部分结果")));
        QCOMPARE(accessibleName(status), status->text());
        QCOMPARE(accessibleName(button), QStringLiteral("开始"));
    }
};

QTEST_MAIN(OddsWindowAccessibilityTest)
#include "tst_odds_window_accessibility.moc"
