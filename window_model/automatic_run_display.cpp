#include "window_model/automatic_run_display.h"

#include <utility>

namespace zorvane {

AutomaticRunDisplay::AutomaticRunDisplay(Controls controls, std::function<Clock::time_point()> now)
    : controls_(std::move(controls))
    , now_(std::move(now))
{
}

void AutomaticRunDisplay::beginRun()
{
    inRun_ = true;
    // With no time stored, the run's first title is shown at once.
    titleSetAt_.reset();
}

void AutomaticRunDisplay::endRun()
{
    showWhatWaits();
    inRun_ = false;
}

void AutomaticRunDisplay::setTitle(const std::string& title)
{
    if (!inRun_) {
        controls_.setTitle(title);
        return;
    }
    const Clock::time_point now = now_();
    if (titleSetAt_ && now - *titleSetAt_ < kTitleInterval) {
        waitingTitle_ = title;
        return;
    }
    controls_.setTitle(title);
    waitingTitle_.reset();
    titleSetAt_ = now;
}

void AutomaticRunDisplay::appendLog(const std::string& lines)
{
    // Every log line ends its own line, so appending them joined gives the same text.
    if (inRun_)
        waitingLog_ += lines;
    else
        controls_.appendLog(lines);
}

void AutomaticRunDisplay::setSpentText(const std::string& spent)
{
    if (!inRun_) {
        controls_.setSpentText(spent);
        return;
    }
    waitingSpent_ = spent;
}

void AutomaticRunDisplay::dropWaitingLog()
{
    waitingLog_.clear();
}

void AutomaticRunDisplay::showWhatWaits()
{
    if (!waitingLog_.empty()) {
        controls_.appendLog(waitingLog_);
        waitingLog_.clear();
    }
    if (waitingTitle_) {
        controls_.setTitle(*std::exchange(waitingTitle_, std::nullopt));
        titleSetAt_ = now_();
    }
    if (waitingSpent_)
        controls_.setSpentText(*std::exchange(waitingSpent_, std::nullopt));
}

} // namespace zorvane
