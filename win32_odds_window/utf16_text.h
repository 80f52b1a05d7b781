#pragma once

#include <string>
#include <string_view>

namespace zorvane::win32_odds {

// The odds model speaks UTF-8; the W functions take UTF-16.
std::wstring utf16From(std::string_view utf8);
std::string utf8From(std::wstring_view utf16);

} // namespace zorvane::win32_odds
