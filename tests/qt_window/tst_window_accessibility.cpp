/*
 * Asks Qt's accessibility interface for the name and the role of the main window's controls, as
 * assistive tools would. A fresh wiring and window stand behind each test function and each data
 * row, so a click in one never shows in the next. One test goes through a table of controls; the
 * other runs a batch and asks the spent display for its name again.
 */
#include "qt_window/main_window_wiring.h"
#include "tests/qt_window/window_test_support.h"
#include "window_model/window_template.h"

#include <QAccessible>
#include <QTest>

using namespace zorvane;
using namespace zorvane::testing;

// QTest stores column values as QVariant, so the enum must be a known metatype before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(QAccessible::Role)

class WindowAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { wiring_ = std::make_unique<MainWindowWiring>(mainWindowTemplate()); }
    void cleanup() { wiring_.reset(); }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void spentDisplayIsNamedByWhatItShows();

private:
    std::unique_ptr<MainWindowWiring> wiring_;
};

void WindowAccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<ControlRole>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("accessibleRole");
    QTest::newRow("log") << ControlRole::Log << "购买记录" << QAccessible::EditableText;
    QTest::newRow("N box") << ControlRole::TotalPersonTimesBox << "商品所需总人次数"
                           << QAccessible::EditableText;
    QTest::newRow("M box") << ControlRole::PersonTimesPerBatchBox << "一次买几人次"
                           << QAccessible::EditableText;
    // A caption and its box are expected under the same name; only the role tells them apart.
    QTest::newRow("N caption") << ControlRole::TotalPersonTimesLabel << "商品所需总人次数"
                               << QAccessible::StaticText;
    QTest::newRow("M caption") << ControlRole::PersonTimesPerBatchLabel << "一次买几人次"
                               << QAccessible::StaticText;
    // Before any batch has run the display shows 标签, and this is its name.
    QTest::newRow("spent display") << ControlRole::SpentLabel << "标签" << QAccessible::StaticText;
    QTest::newRow("buy once") << ControlRole::BuyOnceButton << "购买一次" << QAccessible::Button;
    QTest::newRow("auto buy") << ControlRole::AutoBuyButton << "自动买" << QAccessible::Button;
    QTest::newRow("about") << ControlRole::AboutButton << "说明" << QAccessible::Button;
}

void WindowAccessibilityTest::everyControlHasAName()
{
    QFETCH(ControlRole, role);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, accessibleRole);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(wiring_->window().control(role));
    // The query returns null for a widget without an accessible interface, so this must hold
    // before the two reads below.
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), accessibleRole);
}

void WindowAccessibilityTest::spentDisplayIsNamedByWhatItShows()
{
    MainWindow& window = wiring_->window();
    numberBox(window, ControlRole::PersonTimesPerBatchBox)->setText("0"); // a batch that cannot win
    // With 0 person-times no win box comes up, so the click returns by itself and the total shown
    // is 0.
    button(window, ControlRole::BuyOnceButton)->click();
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(label(window, ControlRole::SpentLabel));
    QCOMPARE(accessible->text(QAccessible::Name), QString("共花0元"));
}

QTEST_MAIN(WindowAccessibilityTest)
#include "tst_window_accessibility.moc"
