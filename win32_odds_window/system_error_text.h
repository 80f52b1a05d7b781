#pragma once

#include <windows.h>

#include <string>

namespace zorvane::win32_odds {

// What Windows says about an error code (a Win32 error or an HRESULT), in the user's language,
// as UTF-8 without the trailing line break; the code in hexadecimal when Windows has no text.
std::string systemErrorText(DWORD code);

} // namespace zorvane::win32_odds
