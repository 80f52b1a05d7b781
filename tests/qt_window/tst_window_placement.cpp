/*
 * Builds the real main window on whichever screen the platform reports and checks that its outer
 * frame, title bar and borders included, has a fixed size and sits in the middle.
 */
#include "qt_window/main_window_wiring.h"
#include "window_model/window_template.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace zorvane;

// Run once per screen size; the offscreen platform reads the screen from a JSON file and draws
// a thin frame around the window, so the frame is known here.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void centredOnThePrimaryScreen();
};

void WindowPlacementTest::centredOnThePrimaryScreen()
{
    struct Expected {
        QSize screen;
        QPoint corner;
    };
    // Each corner is half the space the 574 by 268 frame leaves: (1920 - 574) / 2 = 673 and (1080
    // - 268) / 2 = 406.
    const Expected table[] = {{{1920, 1080}, {673, 406}}, {{1366, 768}, {396, 250}}};
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const auto expected = std::find_if(std::begin(table), std::end(table),
                                       [&](const Expected& row) { return row.screen == screen; });
    // A failed check returns from the test here, so the end iterator is never dereferenced below.
    QVERIFY2(expected != std::end(table), "run with one of the screen files of this suite");

    MainWindowWiring wiring(mainWindowTemplate());
    MainWindow& window = wiring.window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QMargins frame = window.windowHandle()->frameMargins();
    QVERIFY2(!frame.isNull(), "the platform is expected to report a frame");
    QCOMPARE(window.frameGeometry().topLeft(), expected->corner);
    QCOMPARE(window.frameGeometry().size(), QSize(574, 268));
    QCOMPARE(window.size(), QSize(574 - frame.left() - frame.right(), 268 - frame.top() - frame.bottom()));
    // With the outer size fixed, this limits the frame to 30 pixels across and 36 down.
    QVERIFY(window.width() >= 544 && window.height() >= 232);
}

QTEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
