#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::testing {

struct DecodedPicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint32_t> bgra; // top-down rows
};

// Reads a PNG back through WIC's decoder; nothing when it is not one.
std::optional<DecodedPicture> readPng(const std::wstring& path);

} // namespace zorvane::testing
