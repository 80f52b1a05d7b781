/*
 * Reads a window's text as UTF-16 and converts it to UTF-8 on request.
 */
#include "win32_common/window_text.h"

#include "win32_common/wide_text.h"

namespace zorvane::win32 {

std::wstring wideTextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // The extra character held the terminating zero; resizing to the copied count drops it.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string textOf(HWND window)
{
    return utf8FromWide(wideTextOf(window));
}

} // namespace zorvane::win32
