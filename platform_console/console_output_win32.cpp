/*
 * Writes to the standard handles, as UTF-16 to a console and as plain bytes to a file or pipe, and
 * reads the arguments from the wide command line. isConsole makes that choice, for isTerminal as
 * well as for writeUtf8. Failed writes go through lastWriteError.
 */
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

// The common failures as the portable conditions they are, so that a program can name them.
std::error_code lastWriteError()
{
    // Must be read right after the failed call, before another system call can replace it.
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return std::make_error_code(std::errc::broken_pipe);
    default: return {static_cast<int>(error), std::system_category()};
    }
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, which is the test; the mode itself is not
    // used.
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

} // namespace

bool isTerminal(StandardStream stream)
{
    return isConsole(handleOf(stream));
}

std::error_code writeUtf8(StandardStream stream, std::string_view text)
{
    const HANDLE handle = handleOf(stream);
    // A program without a console may have no standard handles; its text is dropped and counts as
    // written.
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return {};
    if (isConsole(handle)) {
        const std::wstring characters = win32::wideFromUtf8(text);
        DWORD written = 0;
        // The length is in UTF-16 units, not in the bytes of text.
        if (!WriteConsoleW(handle, characters.data(), static_cast<DWORD>(characters.size()), &written,
                           nullptr))
            return lastWriteError();
        return {};
    }
    // WriteFile may take less than it is given: if 4 of 10 bytes go out, the next round offers the
    // other 6.
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr))
            return lastWriteError();
        // Without this, a success that wrote nothing would repeat the loop for ever.
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        done += written;
    }
    return {};
}

bool spreadsheetsNeedByteOrderMark()
{
    return true;
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the wide command line cannot be split, the narrow arguments are used as they are.
    if (!wideArguments)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(win32::utf8FromWide(wideArguments[i]));
    // The array and its strings are one block that the caller frees; the UTF-8 copies are made by
    // now.
    LocalFree(wideArguments);
    return arguments;
}

} // namespace zorvane
