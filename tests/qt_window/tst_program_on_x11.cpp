// The program as the user meets it: the zorvane executable on an X server, driven by other X
// clients. The keyboard comes through the server's test extension, as if typed: from xdotool,
// or from this suite's own connection where keys and the window manager's close request
// (WM_DELETE_WINDOW) must reach the program in the order they were sent.
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr xcb_keysym_t kSpace = 0x0020;
constexpr xcb_keysym_t kEscape = 0xff1b;

// What a window manager does to a window, from a connection of its own.
class WindowManagerConnection {
public:
    WindowManagerConnection()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~WindowManagerConnection() { xcb_disconnect(connection_); }
    WindowManagerConnection(const WindowManagerConnection&) = delete;
    WindowManagerConnection& operator=(const WindowManagerConnection&) = delete;

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }

    bool isViewable(xcb_window_t window) const
    {
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window),
                                            nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Requests from one connection are carried out in order, so whatever is sent here after
    // a key reaches the program after that key, however busy the machine is.
    [[nodiscard]] bool pressAndRelease(xcb_keysym_t key) const
    {
        const std::optional<xcb_keycode_t> code = keycodeOf(key);
        if (!code)
            return false;
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        return true;
    }

    // What the close button in the window manager's frame sends.
    void askToClose(xcb_window_t window) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
    }

    void send() const { xcb_flush(connection_); }

private:
    std::optional<xcb_keycode_t> keycodeOf(xcb_keysym_t key) const
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr),
            &std::free);
        if (!map)
            return std::nullopt;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int index = 0; index < xcb_get_keyboard_mapping_keysyms_length(map.get()); ++index)
            if (symbols[index] == key)
                return static_cast<xcb_keycode_t>(setup->min_keycode + index / map->keysyms_per_keycode);
        return std::nullopt;
    }

    xcb_atom_t atom(const char* name) const
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection_,
                xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* connection_;
};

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
    QTest::newRow("Esc") << QList<xcb_keysym_t>{kEscape} << false;
    QTest::newRow("Space, then the close button") << QList<xcb_keysym_t>{kSpace} << true;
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
    const WindowManagerConnection windowManager;
    QVERIFY2(windowManager.connected(), "no X server");

    QProcess program;
    const std::optional<xcb_window_t> window = startProgram(program);
    QVERIFY2(window, "the window did not come up with the focus");
    enterGoodsAndGoToAutoBuy("2147483647", "1");

    QVERIFY(windowManager.pressAndRelease(kSpace));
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
