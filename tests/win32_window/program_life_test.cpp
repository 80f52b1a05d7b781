/*
 * Runs zorvane.exe and fatal_report_child.exe as separate processes and judges them from outside,
 * by their windows, message boxes and exit codes. Controls are found through their command ids and
 * driven with sent or posted messages. A BoxWatcher records the boxes of the child process and
 * presses their OK, after which the exit code tells how the process ended. The watcher works from
 * a timer of this thread, so a test has to handle messages while it expects a box. One test starts
 * no process and reads the resources of zorvane.exe from the file.
 */
#include "tests/win32_common/child_program.h"
#include "tests/win32_window/box_watcher.h"
#include "win32_common/wide_text.h"
#include "win32_window/command_ids.h"
#include "window_model/control_role.h"
#include "window_model/program_texts.h"
#include "window_model/window_placement.h"
#include "window_model/window_template.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::testing {
namespace {

// For captions only: asked about another process's window, GetWindowTextW gives the stored caption
// and cannot fetch an edit box's contents. The extra character is room for the terminating null,
// which the second resize cuts off.
std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Keeps the watcher's timer alive for the whole span, since its callback runs from
// DispatchMessageW. The signed difference survives the wrap of GetTickCount: with end at 100 and
// the count at 0xFFFFFFF0 it is 116, still to go.
void handleMessagesFor(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        // Wakes after 20 ms even without a message, so the end time is checked on a quiet queue
        // too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

HWND controlOf(HWND window, ControlRole role)
{
    return GetDlgItem(window, win32_simulator::commandIdOf(role));
}

// Every way of asking the window to close, as the window system delivers it.
struct CloseRequest {
    const char* way;
    void (*post)(HWND window);
};

// The lambdas capture nothing, so they convert to the plain function pointer. All of them post,
// which puts the request in the program's queue behind whatever is already there. For Alt+F4, bit
// 29 of lParam says that Alt is held, and the 1 is the repeat count.
const std::vector<CloseRequest> kCloseRequests{
    {"close message", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
    {"system menu Close", [](HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"Alt+F4", [](HWND window) { PostMessageW(window, WM_SYSKEYDOWN, VK_F4, 1 | (LPARAM{1} << 29)); }},
    {"Esc in the log",
     [](HWND window) { PostMessageW(controlOf(window, ControlRole::Log), WM_KEYDOWN, VK_ESCAPE, 1); }},
    {"Esc on a button",
     [](HWND window) {
         PostMessageW(controlOf(window, ControlRole::AboutButton), WM_KEYDOWN, VK_ESCAPE, 1);
     }},
};

// The icon in the sizes Windows asks for, the version information and the manifest.
TEST(ProgramLife, TheProgramCarriesItsIconVersionAndManifest)
{
    // Mapped as data, so none of the program's code runs here; the handle serves only to look up
    // resources.
    HMODULE program = LoadLibraryExW(besideThisTest(L"zorvane.exe").c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    for (int size : {16, 24, 32, 48, 256}) {
        SCOPED_TRACE(size);
        auto icon = static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        // An icon without a colour bitmap has a mask of double height, so only the width is
        // compared. GetIconInfo hands over copies of both bitmaps, which have to be deleted apart
        // from the icon.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST), nullptr);
    HRSRC version = FindResourceW(program, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    ASSERT_NE(version, nullptr);
    const auto* block = static_cast<const std::byte*>(LockResource(LoadResource(program, version)));
    // The version block opens with three 16-bit fields, 6 bytes, followed by its key in UTF-16.
    // The view points into the mapped file, so it must be compared before FreeLibrary.
    const std::wstring_view key(reinterpret_cast<const wchar_t*>(block + 6), 15);
    EXPECT_EQ(key, L"VS_VERSION_INFO");
    FreeLibrary(program);
}

TEST(ProgramLife, StartsCentredCaptionedWithItsIconAndTheFocusInTheLog)
{
    ChildProgram program(L"\"" + besideThisTest(L"zorvane.exe") + L"\"");
    ASSERT_TRUE(program.started());
    HWND window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window), win32::wideFromUtf8(kProgramTitle));

    const WindowRecord& record = mainWindowTemplate().window;
    const PixelPoint corner =
        centredFramePosition({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                             {record.outerWidth, record.outerHeight});
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, corner.x);
    EXPECT_EQ(outer.top, corner.y);

    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    const DWORD end = GetTickCount() + 20000;
    // The window can be visible before its thread has the focus anywhere. The loop stops at the
    // first focused window, whichever it is, and the check below decides whether it is the log.
    while (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus == nullptr
           && static_cast<LONG>(end - GetTickCount()) > 0)
        Sleep(20);
    EXPECT_EQ(thread.hwndFocus, controlOf(window, ControlRole::Log));
}

// Each way of closing ends the process at once with exit code 0; a second copy started
// beside it has its own window and keeps running.
TEST(ProgramLife, EveryCloseRequestEndsTheProgramWithExitCodeZero)
{
    ChildProgram second(L"\"" + besideThisTest(L"zorvane.exe") + L"\"");
    ASSERT_NE(second.mainWindow(), nullptr);
    for (const CloseRequest& close : kCloseRequests) {
        SCOPED_TRACE(close.way);
        ChildProgram program(L"\"" + besideThisTest(L"zorvane.exe") + L"\"");
        HWND window = program.mainWindow();
        ASSERT_NE(window, nullptr);
        close.post(window);
        EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0));
    }
    EXPECT_EQ(second.exitCode(0), std::nullopt);
    EXPECT_TRUE(IsWindowVisible(second.mainWindow()));
}

// A close request posted right behind the click on 自动买 waits in the queue for the whole run,
// however long it takes (a few hundred batches here). The win box must still come up over the
// window, and once it is dismissed the request is carried out.
TEST(ProgramLife, ACloseRequestDuringAnAutomaticRunIsCarriedOutOnceTheWinBoxIsDismissed)
{
    for (const CloseRequest& close : kCloseRequests) {
        SCOPED_TRACE(close.way);
        ChildProgram program(L"\"" + besideThisTest(L"zorvane.exe") + L"\"");
        HWND window = program.mainWindow();
        ASSERT_NE(window, nullptr);
        // Sent rather than posted, so both boxes hold their numbers before the click is queued.
        SendMessageW(controlOf(window, ControlRole::TotalPersonTimesBox), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(L"300"));
        SendMessageW(controlOf(window, ControlRole::PersonTimesPerBatchBox), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(L"1"));
        bool windowUnderBox = false;
        BoxWatcher watcher({.mainWindow = window, .processId = program.processId(), .whileShown = [&](HWND) {
                                windowUnderBox = IsWindow(window) && IsWindowVisible(window);
                            }});
        // A sent click would return only after the run and its win box, while this thread, stuck
        // in the call, could not run the timer that presses OK.
        PostMessageW(controlOf(window, ControlRole::AutoBuyButton), BM_CLICK, 0, 0);
        close.post(window);
        ASSERT_TRUE(watcher.waitForBoxes(1));
        EXPECT_EQ(watcher.boxes()[0].text, L"中奖了");
        EXPECT_TRUE(windowUnderBox);
        EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0));
        EXPECT_FALSE(IsWindow(window));
    }
}

// While the report is up, the window takes clicks but no handler runs: no batch, no about box.
TEST(ProgramLife, AFailedAllocationIsReportedAndEndsTheProgramWithMinusOne)
{
    ChildProgram program(L"\"" + besideThisTest(L"fatal_report_child.exe") + L"\" allocation");
    ASSERT_TRUE(program.started());
    HWND window = program.mainWindow();
    ASSERT_NE(window, nullptr);
    bool enabledUnderReport = false;
    std::wstring captionAfterClicks;
    BoxWatcher watcher({.mainWindow = window, .processId = program.processId(), .whileShown = [&](HWND) {
                            enabledUnderReport = IsWindowEnabled(window);
                            // Sent, so both clicks have been dealt with before the caption is
                            // read. A batch would have changed the caption.
                            SendMessageW(controlOf(window, ControlRole::BuyOnceButton), BM_CLICK, 0, 0);
                            SendMessageW(controlOf(window, ControlRole::AboutButton), BM_CLICK, 0, 0);
                            captionAfterClicks = textOf(window);
                        }});
    ASSERT_TRUE(watcher.waitForBoxes(1));
    const SeenBox& report = watcher.boxes()[0];
    EXPECT_EQ(report.title, L"错误");
    // The child asks for 1 << 62 bytes, which is the 4611686018427387904 in the text.
    EXPECT_EQ(report.text, L"运行时出错!\r\n\r\n错误信息：分配 4611686018427387904 字节内存失败!\r\n");
    EXPECT_TRUE(report.hasIcon);
    EXPECT_EQ(report.owner, nullptr);
    EXPECT_TRUE(enabledUnderReport);
    EXPECT_EQ(captionAfterClicks, L"Zorvane");
    // Exit code -1 read as an unsigned DWORD.
    EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0xFFFFFFFF));
    handleMessagesFor(200);
    EXPECT_EQ(watcher.boxes().size(), 1u); // no about box came up
}

// The text stops after the blank line, without the 错误信息 line that a message would add.
TEST(ProgramLife, AnEmptyMessageGivesTheHeadLinesAlone)
{
    ChildProgram program(L"\"" + besideThisTest(L"fatal_report_child.exe") + L"\" empty-message");
    ASSERT_TRUE(program.started());
    BoxWatcher watcher({.processId = program.processId()});
    ASSERT_TRUE(watcher.waitForBoxes(1));
    EXPECT_EQ(watcher.boxes()[0].text, L"运行时出错!\r\n\r\n");
    EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0xFFFFFFFF));
}

} // namespace
} // namespace zorvane::testing
