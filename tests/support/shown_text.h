#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zorvane {

// A text as it appears in a test's name: quoted, control bytes escaped (the names end up in
// CTest), and long texts cut short with their length.
inline std::string shownText(std::string_view text)
{
    constexpr std::size_t kShownBytes = 40;
    std::string shown = "\"";
    for (const char c : text.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    shown += '"';
    if (text.size() > kShownBytes) {
        shown += "...(" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

} // namespace zorvane
