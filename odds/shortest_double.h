#pragma once

#include <string>

namespace zorvane {

// The shortest text that reads back as the same double, as std::to_chars writes it with no format
// given (plain or scientific, whichever is shorter, plain on a tie; of the shortest texts the one
// nearest the value), for C++ libraries without std::to_chars for doubles (emscripten's). The
// tests compare it with std::to_chars where both exist.
std::string shortestDoubleTextByPrecisionSearch(double value);

} // namespace zorvane
