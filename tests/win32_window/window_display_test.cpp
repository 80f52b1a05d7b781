#include "simulation/simulator.h"
#include "tests/support/recording_view.h"
#include "tests/support/reference_batch.h"
#include "tests/win32_window/box_watcher.h"
#include "tests/win32_window/window_fixture.h"
#include "window_model/event_hold.h"
#include "window_model/program_texts.h"

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zorvane::testing {
namespace {

using WindowDisplay = WindowFixture;

const std::wstring kWinText = L"中奖了";

TEST_F(WindowDisplay, OneBatchShowsItsCaptionSpentTextAndLogLineAsTheReferenceBatchDoes)
{
    const GeneratorSnapshot start = wiring_->random().snapshot();
    const std::wstring aboutInLog = textOf(control(ControlRole::Log));
    BoxWatcher watcher({.mainWindow = frame()});
    clock_.restart();
    click(ControlRole::BuyOnceButton);

    // The batch reads the clock once for several purchases; the reference reseeds at each one
    // from the same readings.
    RandomSource reference(replayPerPurchase(clock_.given(), PurchaseBatch::kPurchasesPerClockReading));
    reference.restore(start);
    RecordingView expected;
    SimulatorTallies tallies;
    std::vector<std::int32_t> bought;
    runReferenceBatch(7088, 100, tallies, reference, expected, bought);

    ASSERT_EQ(expected.callsOf("setTitle").size(), 1u);
    EXPECT_EQ(textOf(frame()), wide(expected.callsOf("setTitle")[0].text));
    EXPECT_EQ(textOf(control(ControlRole::SpentLabel)), L"共花100元");
    // The line follows the contact handle that ends the start text, on the same line.
    EXPECT_EQ(textOf(control(ControlRole::Log)), aboutInLog + wide(expected.callsOf("appendLog")[0].text));
    EXPECT_EQ(textOf(control(ControlRole::Log)), aboutInLog + L"正在第1购买……\r\n");
    EXPECT_EQ(watcher.boxes().size(), expected.callsOf("showInfo").size());
}

TEST_F(WindowDisplay, AppendingGoesToTheEndDropsTheSelectionAndScrollsThere)
{
    HWND log = control(ControlRole::Log);
    SetWindowTextW(log, L"");
    for (int line = 0; line < 40; ++line)
        wiring_->view().appendLog("行\r\n");
    SendMessageW(log, EM_SETSEL, 0, 3);
    SendMessageW(log, WM_VSCROLL, SB_TOP, 0);
    wiring_->view().appendLog("末尾");
    const std::wstring text = textOf(log);
    EXPECT_EQ(text.substr(text.size() - 2), L"末尾");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(log, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(end, text.size());
    EXPECT_GT(SendMessageW(log, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    // No undo record: the append cannot be taken back.
    EXPECT_FALSE(SendMessageW(log, EM_CANUNDO, 0, 0));
}

TEST_F(WindowDisplay, TheSpentTextIsDrawnAtTheNextPaintNotBefore)
{
    HWND label = control(ControlRole::SpentLabel);
    UpdateWindow(frame());
    wiring_->view().setSpentText("共花7元");
    RECT pending{};
    EXPECT_TRUE(GetUpdateRect(label, &pending, FALSE));
    EXPECT_EQ(textOf(label), L"共花7元");
    UpdateWindow(frame());
    EXPECT_FALSE(GetUpdateRect(label, &pending, FALSE));
}

TEST_F(WindowDisplay, TheAboutBoxShowsTheAboutTextAndHoldsTheWindowUntilDismissed)
{
    BoxWatcher watcher({.mainWindow = frame()});
    click(ControlRole::AboutButton);
    ASSERT_EQ(watcher.boxes().size(), 1u);
    const SeenBox& box = watcher.boxes()[0];
    EXPECT_EQ(box.title, L"信息：");
    EXPECT_EQ(box.text, wide(kAboutText));
    EXPECT_FALSE(box.hasIcon);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_FALSE(box.mainWindowEnabled);
    EXPECT_TRUE(IsWindowEnabled(frame()));
}

TEST_F(WindowDisplay, AnAutomaticRunEmptiesTheLogAndEndsWithTheWinBox)
{
    struct Case {
        std::wstring total;
        std::wstring perBatch;
    };
    for (const Case& c : {Case{L"1", L"1"}, Case{L"5", L"5"}, Case{L"20", L"3"}}) {
        SCOPED_TRACE(win32::utf8FromWide(c.total + L"/" + c.perBatch));
        SetWindowTextW(control(ControlRole::TotalPersonTimesBox), c.total.c_str());
        SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), c.perBatch.c_str());
        HCURSOR pointerAtBox = nullptr;
        BoxWatcher watcher({.mainWindow = frame(), .whileShown = [&](HWND) { pointerAtBox = GetCursor(); }});
        click(ControlRole::AutoBuyButton);
        ASSERT_EQ(watcher.boxes().size(), 1u);
        EXPECT_EQ(watcher.boxes()[0].text, kWinText);
        EXPECT_FALSE(watcher.boxes()[0].mainWindowEnabled);
        EXPECT_EQ(pointerAtBox, LoadCursorW(nullptr, IDC_ARROW));

        const int batches = wiring_->simulator().tallies().batchCount;
        const std::wstring log = textOf(control(ControlRole::Log));
        EXPECT_EQ(log.rfind(L"正在第1购买……\r\n", 0), 0u);
        EXPECT_EQ(log.substr(log.size() - 2), L"\r\n");
        EXPECT_NE(log.find(L"正在第" + std::to_wstring(batches) + L"购买……\r\n"), std::wstring::npos);
        EXPECT_EQ(textOf(control(ControlRole::SpentLabel)),
                  L"共花" + std::to_wstring(batches * std::stoi(c.perBatch)) + L"元");
    }
}

// Counts the messages of one kind that reach a window, for as long as it lives.
class MessageCounter {
public:
    MessageCounter(HWND window, UINT message)
        : window_(window)
        , message_(message)
    {
        SetWindowSubclass(window_, &MessageCounter::count, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    ~MessageCounter() { RemoveWindowSubclass(window_, &MessageCounter::count, 0); }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    int seen() const { return seen_; }

private:
    static LRESULT CALLBACK count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR self)
    {
        auto* counter = reinterpret_cast<MessageCounter*>(self);
        if (message == counter->message_)
            ++counter->seen_;
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window_;
    UINT message_;
    int seen_ = 0;
};

// The window's run and a run without a window read the same clock script from the same start, so
// they buy and draw the same; the window gathers the run's log lines and captions, and must show
// what the batches showed under the win box and after it.
TEST_F(WindowDisplay, AnAutomaticRunShowsWhatItsBatchesShowed)
{
    struct Case {
        std::int32_t total;
        std::int32_t perBatch;
    };
    for (const Case& c : {Case{400, 1}, Case{60, 7}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.perBatch));
        SetWindowTextW(control(ControlRole::TotalPersonTimesBox), std::to_wstring(c.total).c_str());
        SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), std::to_wstring(c.perBatch).c_str());

        ScriptedClock referenceClock{1000, 1};
        RandomSource reference(referenceClock.clock());
        reference.restore(wiring_->random().snapshot());
        RecordingView batches;
        batches.totalPersonTimes = c.total;
        batches.personTimesPerBatch = c.perBatch;
        Simulator(batches, reference).autoBuy();
        ASSERT_EQ(batches.callsOf("showInfo").size(), 1u);
        std::wstring expectedLog;
        for (const RecordingView::Call& line : batches.callsOf("appendLog"))
            expectedLog += wide(line.text);
        const std::wstring expectedCaption = wide(batches.callsOf("setTitle").back().text);

        clock_.restart();
        HWND log = control(ControlRole::Log);
        std::wstring logUnderBox;
        std::wstring captionUnderBox;
        BoxWatcher watcher({.mainWindow = frame(), .whileShown = [&](HWND) {
                                logUnderBox = textOf(log);
                                captionUnderBox = textOf(frame());
                            }});
        const MessageCounter logReplacements(log, EM_REPLACESEL);
        const MessageCounter captionsSet(frame(), WM_SETTEXT);
        const auto runStart = std::chrono::steady_clock::now();
        click(ControlRole::AutoBuyButton);
        const auto runTime = std::chrono::steady_clock::now() - runStart;

        ASSERT_EQ(watcher.boxes().size(), 1u);
        EXPECT_EQ(logUnderBox, expectedLog);
        EXPECT_EQ(captionUnderBox, expectedCaption);
        EXPECT_EQ(textOf(log), expectedLog);
        EXPECT_EQ(textOf(frame()), expectedCaption);
        EXPECT_EQ(textOf(control(ControlRole::SpentLabel)),
                  wide(batches.callsOf("setSpentText").back().text));
        // The whole run went into the log in one go, before the box.
        EXPECT_EQ(logReplacements.seen(), 1);
        // At most one caption per frame of the run, and the last one.
        EXPECT_LE(captionsSet.seen(), runTime / std::chrono::milliseconds(16) + 2);
    }
}

// A point of the screen where a click lands on the window's close button.
POINT closeButtonOf(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    for (LONG y = outer.top; y < outer.top + 40; ++y)
        for (LONG x = outer.right - 1; x > outer.right - 60; --x)
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return {x, y};
    return {-1, -1};
}

void clickAt(POINT point)
{
    const auto absolute = [](LONG value, int extent) {
        return static_cast<LONG>((value * 65535 + extent / 2) / (extent - 1));
    };
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = absolute(point.x, GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = absolute(point.y, GetSystemMetrics(SM_CYSCREEN));
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

void pressOnKeyboard(WORD key)
{
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

POINT centreOf(HWND control)
{
    RECT outer{};
    GetWindowRect(control, &outer);
    return {(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
}

// The click on the close button waits in the queue while the run holds the thread. The win box
// still comes up over the window, and the window closes once the box is dismissed.
TEST_F(WindowDisplay, AClickOnCloseDuringAnAutomaticRunClosesTheWindowOnceTheWinBoxIsDismissed)
{
    const POINT closeButton = closeButtonOf(frame());
    ASSERT_GE(closeButton.x, 0);
    SetWindowTextW(control(ControlRole::TotalPersonTimesBox), L"50");
    SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), L"1");
    HWND window = frame();
    bool windowUnderBox = false;
    BoxWatcher watcher(
        {.mainWindow = frame(), .whileShown = [&](HWND) { windowUnderBox = IsWindow(window); }});
    PostMessageW(control(ControlRole::AutoBuyButton), BM_CLICK, 0, 0);
    clickAt(closeButton);
    handleMessages();
    ASSERT_EQ(watcher.boxes().size(), 1u);
    EXPECT_EQ(watcher.boxes()[0].text, kWinText);
    EXPECT_TRUE(windowUnderBox);
    EXPECT_FALSE(IsWindow(window));
}

// What the user types or clicks while a run holds the window waits in the queue behind the run.
// It is dropped before the win box comes up: the box goes only by what is pressed while it is
// shown (the watcher's OK), and none of it reaches the window after the box.
TEST_F(WindowDisplay, InputGivenDuringAnAutomaticRunReachesNeitherTheWinBoxNorTheWindow)
{
    struct Case {
        const char* what;
        std::function<void()> give;
    };
    const std::vector<Case> cases{
        {"Enter on the keyboard", [] { pressOnKeyboard(VK_RETURN); }},
        {"Space on the keyboard", [] { pressOnKeyboard(VK_SPACE); }},
        {"Space posted to the clicked button",
         [this] {
             HWND button = control(ControlRole::AutoBuyButton);
             PostMessageW(button, WM_KEYDOWN, VK_SPACE, 1);
             PostMessageW(button, WM_CHAR, L' ', 1);
             PostMessageW(button, WM_KEYUP, VK_SPACE, 1 | 0xC0000000);
         }},
        {"a digit for the count box",
         [this] { PostMessageW(control(ControlRole::TotalPersonTimesBox), WM_CHAR, L'9', 1); }},
        {"a click on 自动买", [this] { clickAt(centreOf(control(ControlRole::AutoBuyButton))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys on the keyboard go to the foreground window; the window system may take a moment.
        SetForegroundWindow(frame());
        const DWORD end = GetTickCount() + 20000;
        while (GetForegroundWindow() != frame() && static_cast<LONG>(end - GetTickCount()) > 0) {
            handleMessages();
            Sleep(20);
        }
        ASSERT_EQ(GetForegroundWindow(), frame());
        SetWindowTextW(control(ControlRole::TotalPersonTimesBox), L"300");
        SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), L"1");
        BoxWatcher watcher({.mainWindow = frame()});
        PostMessageW(control(ControlRole::AutoBuyButton), BM_CLICK, 0, 0);
        c.give();
        handleMessages();
        // Input that reached the window after the box could start another run, with a box of its own.
        watcher.waitForBoxes(2, std::chrono::milliseconds(300));
        std::vector<std::wstring> boxTexts;
        for (const SeenBox& box : watcher.boxes())
            boxTexts.push_back(box.text);
        EXPECT_EQ(boxTexts, std::vector<std::wstring>{kWinText});
        EXPECT_EQ(textOf(control(ControlRole::TotalPersonTimesBox)), L"300");
    }
}

TEST_F(WindowDisplay, ALongLineInTheLogIsKeptWhole)
{
    const std::size_t length = longTextLength(std::size_t{1} << 20, 4'000);
    SetWindowTextW(control(ControlRole::Log), L"");
    wiring_->view().appendLog(std::string(length, '7'));
    EXPECT_EQ(static_cast<std::size_t>(GetWindowTextLengthW(control(ControlRole::Log))), length);
}

TEST_F(WindowDisplay, NoHandlerRunsWhileEventsAreHeld)
{
    raiseEventHold();
    BoxWatcher watcher({.mainWindow = frame()});
    click(ControlRole::BuyOnceButton);
    click(ControlRole::AboutButton);
    lowerEventHold();
    EXPECT_EQ(textOf(frame()), L"Zorvane");
    EXPECT_EQ(watcher.boxes().size(), 0u);
}

} // namespace
} // namespace zorvane::testing
