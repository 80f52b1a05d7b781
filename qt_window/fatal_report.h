#pragma once

#include <string_view>

namespace zorvane {

// The program's one way of failing: holds events for good, shows the report text in a box
// titled "错误" with the error icon and one OK button, owned by no window, and ends the process
// with exit code -1 once it is dismissed. Without a window system the text goes to stderr.
// A failure while the report itself is under way ends the process with -1 at once.
[[noreturn]] void reportFatalError(std::string_view message);

} // namespace zorvane
