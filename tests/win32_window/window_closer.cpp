// Starts a copy of zorvane.exe from where a user put it (the first argument), waits for its main
// window, asks the window to close as its close button does, and expects exit code 0.
// Answers 0 when all of that happened; otherwise says what went wrong and answers 1.
#include "tests/win32_common/child_program.h"
#include "win32_common/wide_text.h"
#include "window_model/program_texts.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

int failure(const char* what)
{
    std::fprintf(stderr, "closer: %s\n", what);
    return 1;
}

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2)
        return failure("usage: window_closer PROGRAM");
    zorvane::testing::ChildProgram program(L"\"" + std::wstring(arguments[1]) + L"\"");
    LocalFree(arguments);
    if (!program.started())
        return failure("the program did not start");
    HWND window = program.mainWindow();
    if (!window)
        return failure("no main window came up");
    if (textOf(window) != zorvane::win32::wideFromUtf8(zorvane::kProgramTitle))
        return failure("the main window's caption is not the program's title");
    PostMessageW(window, WM_CLOSE, 0, 0);
    const auto code = program.exitCode();
    if (!code)
        return failure("the program did not end after its window was closed");
    if (*code != 0) {
        std::fprintf(stderr, "closer: the program ended with exit code %lu\n", *code);
        return 1;
    }
    std::fprintf(stderr, "closer: window shown and closed, exit code 0\n");
    return 0;
}
