#pragma once

#include <string>
#include <string_view>

namespace zorvane::win32 {

// The core's texts are UTF-8; the W functions take UTF-16.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace zorvane::win32
