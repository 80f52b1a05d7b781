/*
 * Redraws by going back to the line's start and writing over it, remembering the longest text so
 * far.
 */
#include "odds_cli/progress_line.h"

#include <algorithm>
#include <ostream>

namespace zorvane {

ProgressLine::ProgressLine(std::ostream& err, bool terminal)
    : err_(err)
    , terminal_(terminal)
{
}

void ProgressLine::show(const std::string& text, bool last)
{
    if (terminal_) {
        // After a text of 20 bytes, one of 15 is followed by 5 spaces.
        err_ << "\r" << text << std::string(text.size() < width_ ? width_ - text.size() : 0, ' ');
        width_ = std::max(width_, text.size());
        if (last)
            err_ << "\n";
    } else {
        err_ << text << "\n";
    }
    err_ << std::flush;
    shown_ = true;
}

} // namespace zorvane
