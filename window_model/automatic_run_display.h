#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zorvane {

// An automatic run holds the window, which paints nothing until the run ends or a box comes up,
// so what its batches show need not reach the controls batch by batch: the log lines wait and go
// in with one append, the title is set at most once per screen frame, and the spent label, which
// only a paint shows, is given the last total. Whatever waits is shown before a box and at the
// end of the run, so the user sees exactly what the batches showed. Outside a run every text goes
// straight through.
class AutomaticRunDisplay {
public:
    using Clock = std::chrono::steady_clock;

    // What the window does with a text that is to be shown now.
    struct Controls {
        std::function<void(const std::string& lines)> appendLog;
        std::function<void(const std::string& title)> setTitle;
        std::function<void(const std::string& spent)> setSpentText;
    };

    // About one frame of a 60 Hz screen: titles set more often than this are never seen.
    static constexpr std::chrono::milliseconds kTitleInterval{16};

    explicit AutomaticRunDisplay(Controls controls, std::function<Clock::time_point()> now = Clock::now);

    void beginRun();
    // Shows what waits.
    void endRun();
    void setTitle(const std::string& title);
    void appendLog(const std::string& lines);
    void setSpentText(const std::string& spent);
    // The log is being emptied, and the lines that wait with it.
    void dropWaitingLog();
    void showWhatWaits();

private:
    Controls controls_;
    std::function<Clock::time_point()> now_;
    bool inRun_ = false;
    std::string waitingLog_;
    std::optional<std::string> waitingTitle_;
    std::optional<std::string> waitingSpent_;
    // Empty until a title is set in the run.
    std::optional<Clock::time_point> titleSetAt_;
};

} // namespace zorvane
