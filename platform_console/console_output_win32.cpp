#include "platform_console/console_output.h"
#include "win32_common/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace zorvane {
namespace {

HANDLE handleOf(StandardStream stream)
{
    return GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

} // namespace

bool isTerminal(StandardStream stream)
{
    return isConsole(handleOf(stream));
}

void writeUtf8(StandardStream stream, std::string_view text)
{
    const HANDLE handle = handleOf(stream);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return;
    if (isConsole(handle)) {
        const std::wstring characters = win32::wideFromUtf8(text);
        DWORD written = 0;
        WriteConsoleW(handle, characters.data(), static_cast<DWORD>(characters.size()), &written, nullptr);
        return;
    }
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr)
            || written == 0)
            return;
        done += written;
    }
}

bool spreadsheetsNeedByteOrderMark()
{
    return true;
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wideArguments)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(win32::utf8FromWide(wideArguments[i]));
    LocalFree(wideArguments);
    return arguments;
}

} // namespace zorvane
