/*
 * Asks FormatMessageW for the system's text, trims its end and falls back to the number.
 */
#include "win32_odds_window/system_error_text.h"

#include "win32_common/wide_text.h"

#include <cstdio>

namespace zorvane::win32_odds {

std::string systemErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    // Windows allocates the buffer, to be freed with LocalFree. Inserts are ignored because no
    // arguments are passed for them.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (!text.empty())
        return win32::utf8FromWide(text);
    char hex[16];
    // Eight digits with leading zeros: code 5 gives 0x00000005.
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    return std::string("错误 ") + hex;
}

} // namespace zorvane::win32_odds
