/*
 * Converts in two calls each way, the first measuring and the second filling a string of that
 * length.
 */
#include "win32_odds_window/utf16_text.h"

#include <windows.h>

namespace zorvane::win32_odds {

std::wstring utf16From(std::string_view utf8)
{
    // The conversion call treats a length of 0 as an error, so empty text is answered here.
    if (utf8.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    // With an explicit input length no null is counted: the 6 bytes of "抽签" give 2 units.
    std::wstring utf16(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), utf16.data(), length);
    return utf16;
}

std::string utf8From(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                           0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

} // namespace zorvane::win32_odds
