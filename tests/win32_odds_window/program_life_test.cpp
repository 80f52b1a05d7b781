#include "odds/command_line.h"
#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "odds/report_csv.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"
#include "odds_window_model/window_start_up.h"
#include "tests/win32_common/child_program.h"
#include "tests/win32_odds_window/temporary_folder.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/odds_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace zorvane;
using namespace zorvane::win32_odds;
using zorvane::testing::fileBytes;
using zorvane::testing::fileExists;
using zorvane::testing::TemporaryFolder;

namespace {

// zorvane-odds-gui.exe from the folder of this suite, started with `arguments`.
class OddsProgram : public zorvane::testing::ChildProgram {
public:
    explicit OddsProgram(const std::wstring& arguments)
        : ChildProgram(L"\"" + zorvane::testing::besideThisTest(L"zorvane-odds-gui.exe") + L"\" " + arguments)
    {
    }

    // Its odds window once it is visible; nullptr if it did not start or the window does not come.
    HWND oddsWindow() const { return started() ? window(kOddsWindowClass) : nullptr; }

    // Its exit code once a close request has been posted to `window`; nothing if it keeps running.
    std::optional<DWORD> exitCodeAfterClosing(HWND window) const
    {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return exitCode();
    }
};

// Asked of the control itself: GetWindowText does not reach another process's edit boxes.
std::string textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return win32::utf8FromWide(text);
}

// A message box's text is its static control's, the one with the id 0xFFFF.
std::string messageBoxText(HWND box)
{
    return textOf(GetDlgItem(box, 0xFFFF));
}

bool waitFor(const std::function<bool()>& condition, DWORD limit = 30000)
{
    const DWORD end = GetTickCount() + limit;
    while (!condition()) {
        if (static_cast<LONG>(end - GetTickCount()) <= 0)
            return false;
        Sleep(20);
    }
    return true;
}

// The child of `window` that shows `text`, once one does within the time; nullptr otherwise.
HWND childShowing(HWND window, const std::string& text)
{
    HWND found = nullptr;
    waitFor([&] {
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (textOf(child) == text)
                found = child;
        return found != nullptr;
    });
    return found;
}

// Whether the focus in the thread of `control` comes to it within the time.
bool focusComesTo(HWND control)
{
    return waitFor([&] {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        return GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &thread)
               && thread.hwndFocus == control;
    });
}

// The file dialog's name box: edt1 in the system's templates, or the one edit box of the dialog.
HWND fileNameBox(HWND dialog)
{
    if (HWND box = GetDlgItem(dialog, 0x480))
        return box;
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM result) {
            wchar_t name[16]{};
            GetClassNameW(child, name, 16);
            if (std::wstring_view(name) != L"Edit")
                return TRUE;
            *reinterpret_cast<HWND*>(result) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

struct Arguments {
    const wchar_t* commandLine;
    std::vector<std::string_view> parsed;
};

TEST(ProgramLife, HelpAndBadArgumentsShowTheirBoxAndEndWithTheirCode)
{
    const Arguments cases[] = {
        {L"--help", {"--help"}},  {L"0 1 --help", {"0", "1", "--help"}},
        {L"7088", {"7088"}},      {L"7088 100 --runs 0", {"7088", "100", "--runs", "0"}},
        {L"0 100", {"0", "100"}},
    };
    for (const Arguments& arguments : cases) {
        SCOPED_TRACE(win32::utf8FromWide(arguments.commandLine));
        const OddsProgram program(arguments.commandLine);
        ASSERT_TRUE(program.started());
        HWND box = program.window(L"#32770");
        ASSERT_NE(box, nullptr) << "a message box comes up";
        const auto expected = std::get<ShowAndEnd>(startUpFor(arguments.parsed, 1));
        EXPECT_EQ(messageBoxText(box), expected.message);
        EXPECT_EQ(textOf(box), kOddsWindowTitle);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(program.exitCode(), static_cast<DWORD>(expected.exitCode));
    }
}

TEST(ProgramLife, TheOddsProgramsArgumentsStartARunThatTheCloseButtonEnds)
{
    const OddsProgram program(L"7088 100 --runs 300 --start 5");
    HWND window = program.oddsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window), kOddsWindowTitle);
    HWND box = FindWindowExW(window, nullptr, L"Edit", nullptr);
    EXPECT_EQ(textOf(box), "7088");
    EXPECT_NE(childShowing(window, "完成 600 次自动买（两种各 300 次）"), nullptr)
        << "the run finishes on its own";
    EXPECT_EQ(program.exitCodeAfterClosing(window), 0u);
}

// Keys reach the program through its own message loop, as the keyboard's do: Tab goes from box to
// box, and Enter in a box presses 开始.
TEST(ProgramLife, TabMovesBetweenTheBoxesAndEnterStartsTheRuns)
{
    const OddsProgram program(L"");
    HWND window = program.oddsWindow();
    ASSERT_NE(window, nullptr);
    HWND first = FindWindowExW(window, nullptr, L"Edit", nullptr);
    HWND second = FindWindowExW(window, first, L"Edit", nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(focusComesTo(first)) << "the focus starts in the first box";

    PostMessageW(first, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_TRUE(focusComesTo(second));

    const OddsRequest shown = std::get<OddsRequest>(readOddsForm(oddsFormTexts(OddsRequest{}), 1));
    PostMessageW(second, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_NE(childShowing(window, "完成 " + std::to_string(2 * shown.runs) + " 次自动买（两种各 "
                                       + std::to_string(shown.runs) + " 次）"),
              nullptr)
        << "Enter started the runs";
    EXPECT_EQ(program.exitCodeAfterClosing(window), 0u);
}

// The system's save dialog, driven as a user would: a name typed without its extension is saved
// with it, and a cancelled dialog writes nothing and says nothing.
TEST(ProgramLife, TheSaveDialogWritesTheFiguresWhereTheUserSays)
{
    const OddsProgram program(L"7088 100 --runs 300 --start 5");
    HWND window = program.oddsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(childShowing(window, "完成 600 次自动买（两种各 300 次）"), nullptr);
    TemporaryFolder folder;
    const std::wstring typed = folder.file(L"一元购数据");
    const std::wstring saved = folder.file(L"一元购数据.csv");

    PostMessageW(childShowing(window, "保存数据…"), BM_CLICK, 0, 0);
    HWND dialog = program.window(L"#32770");
    ASSERT_NE(dialog, nullptr) << "the save dialog comes up";
    EXPECT_EQ(textOf(dialog), "保存数据");
    HWND name = fileNameBox(dialog);
    ASSERT_NE(name, nullptr);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(waitFor([&] { return fileExists(saved) && !IsWindow(dialog); })) << "the figures were saved";

    OddsRequest request;
    request.runs = 300;
    request.start = 5;
    OddsEngine engine(request);
    const OddsReport report = makeOddsReport(request, engine.wait());
    EXPECT_TRUE(waitFor([&] { return fileBytes(saved) == kUtf8ByteOrderMark + formatCsv(report); }));
    EXPECT_FALSE(fileExists(typed));

    PostMessageW(childShowing(window, "保存图表…"), BM_CLICK, 0, 0);
    dialog = program.window(L"#32770");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog), "保存图表");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(dialog); }));
    Sleep(500);
    EXPECT_EQ(program.window(L"#32770", 0), nullptr) << "no box after a cancel";

    EXPECT_EQ(program.exitCodeAfterClosing(window), 0u);
}

} // namespace
