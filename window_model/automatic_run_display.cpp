#include "automatic_run_display.h"

#include <utility>

namespace zorvane {

AutomaticRunDisplay::AutomaticRunDisplay(Controls controls, std::function<Clock::time_point()> now)
    : controls_(std::move(controls)), now_(std::move(now))
{
}

void AutomaticRunDisplay::beginRun()
{
    inRun_ = true;
    titleSetAt_.reset();
}

void AutomaticRunDisplay::endRun()
{
    showWhatWaits();
    inRun_ = false;
}

void AutomaticRunDisplay::setTitle(const std::string& caption)
{
    if (!inRun_) {
        controls_.setTitle(caption);
        return;
    }
    const Clock::time_point now = now_();
    if (titleSetAt_ && now - *titleSetAt_ < kTitleInterval) {
        waitingTitle_ = caption;
        titleWaits_ = true;
        return;
    }
    showTitle(caption);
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
    spentWaits_ = true;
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
    if (titleWaits_) {
        showTitle(waitingTitle_);
        titleSetAt_ = now_();
    }
    if (spentWaits_) {
        controls_.setSpentText(waitingSpent_);
        spentWaits_ = false;
    }
}

void AutomaticRunDisplay::showTitle(const std::string& caption)
{
    controls_.setTitle(caption);
    titleWaits_ = false;
}

} // namespace zorvane
