#pragma once

#include <string_view>

namespace zorvane {

// The terminal columns UTF-8 text takes: Chinese characters and full-width forms take two, the
// ellipsis and everything before U+2E80 one.
int displayWidth(std::string_view text);

} // namespace zorvane
