#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::win32_odds {

// Top-down rows of 32-bit pixels, blue in the lowest byte, as a GDI DIB section holds them.
struct BgraPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Encodes the picture as PNG through the Windows Imaging Component; the reason when the file
// could not be written.
std::optional<std::string> savePng(const BgraPicture& picture, const std::wstring& path);

} // namespace zorvane::win32_odds
