/*
 * Runs zorvane-odds.exe as a child process and checks what arrives at a console and in a pipe. For
 * the console, the characters are read back from the screen buffer; for the pipe, the raw bytes
 * are compared. Both ways go through runOdds, which waits for the child, so output is examined
 * after the run. The console test replaces the console of the test process itself and leaves it
 * with none.
 */
#include "odds/command_line.h"
#include "odds/report_csv.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace zorvane {
namespace {

std::string utf8(const std::wstring& text)
{
    // The first call only measures the UTF-8 length; the second fills a string of that size. The
    // input length is passed explicitly, so no terminating null is counted.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length,
                        nullptr, nullptr);
    return result;
}

// Runs zorvane-odds.exe with the arguments; returns its exit code.
DWORD runOdds(const std::wstring& arguments, STARTUPINFOW& startup, bool inheritHandles)
{
    // CreateProcessW may write into the command line, so it gets a modifiable buffer.
    std::wstring commandLine = L"zorvane-odds.exe " + arguments;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, inheritHandles, 0, nullptr, nullptr,
                        &startup, &process))
        return static_cast<DWORD>(-1);
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return code;
}

// What the program writes into a pipe, as bytes.
std::string redirectedOutput(const std::wstring& arguments)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 1 << 20))
        return "no pipe";
    // Both ends were created inheritable, but the child needs only the write end.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    runOdds(arguments, startup, TRUE);
    // Nothing is read before this point, so the whole output must fit in the pipe, for which 1 MiB
    // is requested. The write end has to be closed before reading: while it stays open, ReadFile
    // waits for more bytes instead of reporting the end.
    CloseHandle(writeEnd);
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(readEnd, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(readEnd);
    return bytes;
}

// A console set to the Chinese code page, as on a Chinese system, shows the characters
// themselves: UTF-8 bytes written to it would show as other characters.
TEST(ConsoleOutput, AChineseConsoleShowsTheTexts)
{
    // A process can have only one console, so AllocConsole fails until the old one is released.
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    SetConsoleOutputCP(936);
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    EXPECT_EQ(runOdds(L"--help", startup, FALSE), 0u);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(console, &info));
    // Covers whole rows from the top down to the cursor's: 80 columns with the cursor in row 24
    // make 80 * 25 = 2000 cells.
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
    std::wstring shown(cells, L' ');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, shown.data(), cells, COORD{0, 0}, &read));
    shown.resize(read);
    CloseHandle(console);
    FreeConsole();
    EXPECT_NE(shown.find(L"用法：zorvane-odds N M"), std::wstring::npos) << utf8(shown.substr(0, 400));
    EXPECT_NE(shown.find(L"公平抽签"), std::wstring::npos) << utf8(shown.substr(0, 400));
}

TEST(ConsoleOutput, RedirectedOutputIsUtf8AndCsvCarriesAByteOrderMark)
{
    const std::string help = redirectedOutput(L"--help");
    // rfind from position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(help.rfind(std::string(kUsageLine) + "\n", 0), 0u) << help.substr(0, 200);

    const std::string csv = redirectedOutput(L"7088 100 --runs 5 --format csv");
    EXPECT_EQ(csv.rfind(std::string(kUtf8ByteOrderMark) + "statistic,zorvane,", 0), 0u) << csv.substr(0, 200);
    EXPECT_NE(csv.find("\nverdict,\"中奖后过几秒再自动买，平均花 "), std::string::npos) << csv.substr(0, 300);
}

// Full-width digits reach the program whole through the wide command line, whatever the
// system's code page.
TEST(ConsoleOutput, ArgumentsArriveAsTyped)
{
    // The escapes are full-width digits; the report must show them as the plain number 7088.
    const std::string table = redirectedOutput(L"\xFF17\xFF10\xFF18\xFF18 100 --runs 5");
    EXPECT_NE(table.find("N = 7088，M = 100"), std::string::npos) << table.substr(0, 400);
}

} // namespace
} // namespace zorvane
