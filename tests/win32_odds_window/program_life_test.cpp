#include "odds/command_line.h"
#include "odds/odds_form.h"
#include "odds/window_start_up.h"
#include "tests/win32_common/child_program.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/odds_window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zorvane;
using namespace zorvane::win32_odds;

namespace {

// zorvane-odds-gui.exe from the folder of this suite, started with `arguments`.
class OddsProgram : public zorvane::testing::ChildProgram {
public:
    explicit OddsProgram(const std::wstring& arguments)
        : ChildProgram(L"\"" + zorvane::testing::besideThisTest(L"zorvane-odds-gui.exe") + L"\" " + arguments)
    {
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

struct Arguments {
    const wchar_t* commandLine;
    std::vector<std::string_view> parsed;
};

TEST(ProgramLife, HelpAndBadArgumentsShowTheirBoxAndEndWithTheirCode)
{
    const Arguments cases[] = {
        {L"--help", {"--help"}},
        {L"7088", {"7088"}},
        {L"7088 100 --runs 0", {"7088", "100", "--runs", "0"}},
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
    ASSERT_TRUE(program.started());
    HWND window = program.window(kOddsWindowClass);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(textOf(window), kOddsWindowTitle);
    HWND box = FindWindowExW(window, nullptr, L"Edit", nullptr);
    EXPECT_EQ(textOf(box), "7088");
    const std::string finished = "完成 300 次自动买";
    bool seen = false;
    for (int tries = 0; tries < 600 && !seen; ++tries, Sleep(50)) {
        for (HWND child = GetWindow(window, GW_CHILD); child && !seen; child = GetWindow(child, GW_HWNDNEXT))
            seen = textOf(child) == finished;
    }
    EXPECT_TRUE(seen) << "the run finishes on its own";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0u);
}

} // namespace
