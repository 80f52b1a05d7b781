// The program as the user meets it: the zorvane executable on an X server, driven by other X
// clients. The keyboard comes through the server's test extension, as if typed: from xdotool,
// or from this suite's own connection where keys and the window manager's close request
// (WM_DELETE_WINDOW) must reach the program in the order they were sent.
#include "tests/x11/x11_test_connection.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <memory>
#include <optional>

namespace {

// xdotool's answer, or nothing when it failed or did not finish within the time.
std::optional<QString> xdotool(const QStringList& arguments, int limit = 10000)
{
    QProcess tool;
    tool.start(QStringLiteral(ZORVANE_XDOTOOL), arguments);
    if (!tool.waitForFinished(limit)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The visible windows of the process, once it has one.
QList<xcb_window_t> windowsOf(qint64 processId)
{
    QList<xcb_window_t> windows;
    const std::optional<QString> found =
        xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(processId), "--name", "."});
    if (found)
        for (const QString& line : found->split('\n', Qt::SkipEmptyParts))
            windows << line.toUInt();
    return windows;
}

// A visible window of the process with this title; its own regular expressions would take the
// title byte by byte, so the titles are compared here.
std::optional<xcb_window_t> windowOf(qint64 processId, const QString& title, int limit = 20000)
{
    QElapsedTimer waited;
    waited.start();
    do {
        for (xcb_window_t window : windowsOf(processId))
            if (xdotool({"getwindowname", QString::number(window)}) == title)
                return window;
        QTest::qWait(50);
    } while (waited.elapsed() < limit);
    return std::nullopt;
}

bool focusComesTo(xcb_window_t window)
{
    xdotool({"windowfocus", QString::number(window)});
    for (int tries = 0; tries < 100; ++tries) {
        if (xdotool({"getwindowfocus"}) == QString::number(window))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Starts zorvane on the X server; its window once it is up and has the focus.
std::optional<xcb_window_t> startProgram(QProcess& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZORVANE_PROGRAM), QStringList());
    if (!program.waitForStarted())
        return std::nullopt;
    const std::optional<xcb_window_t> window = windowOf(program.processId(), "Zorvane");
    if (!window || !focusComesTo(*window))
        return std::nullopt;
    return window;
}

bool endsWithExitCodeZero(QProcess& program)
{
    return QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 20000)
           && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
}

// The focus starts in the log; the order is the log, N, 购买一次, M, 自动买, 说明.
void enterGoodsAndGoToAutoBuy(const QString& totalPersonTimes, const QString& personTimesPerBatch)
{
    xdotool({"key", "--clearmodifiers", "Tab", "ctrl+a"});
    xdotool({"type", totalPersonTimes});
    xdotool({"key", "Tab", "Tab", "ctrl+a"});
    xdotool({"type", personTimesPerBatch});
    xdotool({"key", "Tab"});
}

} // namespace

class ProgramOnX11Test : public QObject {
    Q_OBJECT
private slots:
    void closeRequestDuringAutomaticRunIsCarriedOutAfterTheWinBox_data();
    void closeRequestDuringAutomaticRunIsCarriedOutAfterTheWinBox();
    void theWindowsKeyLeavesTabAndEscAsTheyAre();
};

void ProgramOnX11Test::closeRequestDuringAutomaticRunIsCarriedOutAfterTheWinBox_data()
{
    QTest::addColumn<QList<xcb_keysym_t>>("keysDuringRun");
    QTest::addColumn<bool>("windowManagerCloses");
    QTest::newRow("close button") << QList<xcb_keysym_t>() << true;
    QTest::newRow("Esc") << QList<xcb_keysym_t>{zorvane::kEscapeKey} << false;
    QTest::newRow("Space, then the close button") << QList<xcb_keysym_t>{zorvane::kSpaceKey} << true;
}

// 自动买 on goods of 2147483647 person-times bought one at a time holds the window for a run of
// tens of thousands of batches. The close request and the keys are sent right behind the key
// that presses 自动买, on the same connection, so they wait in the queue for the whole run
// (sent from separate clients, they could arrive after a short run on a busy machine). The win box must come up and
// stay until the user dismisses it (a Space typed during the run must not do that); then the
// window closes and the program ends with exit code 0.
void ProgramOnX11Test::closeRequestDuringAutomaticRunIsCarriedOutAfterTheWinBox()
{
    QFETCH(QList<xcb_keysym_t>, keysDuringRun);
    QFETCH(bool, windowManagerCloses);
    const zorvane::X11TestConnection windowManager;
    QVERIFY2(windowManager.connected(), "no X server");

    QProcess program;
    const std::optional<xcb_window_t> window = startProgram(program);
    QVERIFY2(window, "the window did not come up with the focus");
    enterGoodsAndGoToAutoBuy("2147483647", "1");

    QVERIFY(windowManager.pressAndRelease(zorvane::kSpaceKey));
    for (xcb_keysym_t key : keysDuringRun)
        QVERIFY(windowManager.pressAndRelease(key));
    if (windowManagerCloses)
        windowManager.askToClose(*window);
    windowManager.send();

    const std::optional<xcb_window_t> box = windowOf(program.processId(), "信息：");
    QVERIFY2(box, "no win box came up");
    QVERIFY2(focusComesTo(*box), "the box did not take the focus");
    // Whatever was typed during the run would have reached the box by now.
    QTest::qWait(300);
    QVERIFY2(windowManager.isViewable(*box), "the box went without the user");
    QVERIFY2(windowManager.isViewable(*window), "the window closed under the box");
    xdotool({"key", "Return"});
    QVERIFY2(endsWithExitCodeZero(program), "the close request was lost");
}

// The Windows key (Super on X) is the system's: held down, it blocks neither Tab nor Esc. Five
// Tabs from the log reach 说明, whose box Space brings up; Esc then closes the window.
void ProgramOnX11Test::theWindowsKeyLeavesTabAndEscAsTheyAre()
{
    QProcess program;
    const std::optional<xcb_window_t> window = startProgram(program);
    QVERIFY2(window, "the window did not come up with the focus");
    xdotool({"key", "super+Tab", "super+Tab", "super+Tab", "super+Tab", "super+Tab", "space"});
    const std::optional<xcb_window_t> box = windowOf(program.processId(), "信息：");
    QVERIFY2(box, "Super+Tab did not take the focus to 说明");
    QVERIFY(focusComesTo(*box));
    xdotool({"key", "Return"});
    QVERIFY(focusComesTo(*window));
    xdotool({"key", "super+Escape"});
    QVERIFY2(endsWithExitCodeZero(program), "Super+Esc did not close the window");
}

QTEST_GUILESS_MAIN(ProgramOnX11Test)

#include "tst_program_on_x11.moc"
