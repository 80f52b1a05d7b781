#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace zorvane {

// On a terminal one line redrawn in place, padded so that a shorter text covers a longer one;
// elsewhere, such as a log file, a line each time, so that it reads line by line.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool terminal);

    void show(const std::string& text, bool last);
    bool shown() const { return shown_; }

private:
    std::ostream& err_;
    bool terminal_;
    std::size_t width_ = 0;
    bool shown_ = false;
};

} // namespace zorvane
