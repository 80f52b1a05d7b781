#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace zorvane::testing {

// A program in the folder of the running test.
inline std::wstring besideThisTest(std::wstring_view program)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path.substr(0, path.find_last_of(L'\\') + 1) + std::wstring(program);
}

// A program started for the test; killed at the end if it is still running.
class ChildProgram {
public:
    explicit ChildProgram(std::wstring commandLine)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &process_);
    }
    ~ChildProgram()
    {
        if (!started_)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return started_; }
    DWORD processId() const { return process_.dwProcessId; }

    // The simulator's main window once it is visible; nullptr if it does not come within the time.
    HWND mainWindow(DWORD limit = 30000) const { return window(L"ZorvaneMainWindow", limit); }

    // Its first visible top-level window of `windowClass`; nullptr if none comes within the time.
    HWND window(const wchar_t* windowClass, DWORD limit = 30000) const
    {
        const DWORD end = GetTickCount() + limit;
        do {
            HWND found = nullptr;
            while ((found = FindWindowExW(nullptr, found, windowClass, nullptr))) {
                DWORD owner = 0;
                GetWindowThreadProcessId(found, &owner);
                if (owner == process_.dwProcessId && IsWindowVisible(found))
                    return found;
            }
            Sleep(20);
        } while (static_cast<LONG>(end - GetTickCount()) > 0);
        return nullptr;
    }

    // The exit code, or nothing when it is still running after the time.
    std::optional<DWORD> exitCode(DWORD limit = 30000) const
    {
        if (WaitForSingleObject(process_.hProcess, limit) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

} // namespace zorvane::testing
