#pragma once

#include "odds/odds_report.h"
#include "odds/odds_request.h"
#include "odds_window_model/odds_runs.h"
#include "odds_window_model/odds_window_view.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvane {

// One odds window's life over its view: the boxes read as the command line reads its arguments
// and refused in its words, the runs started and stopped, their progress, the figures once they
// end, and the caption that says when the boxes no longer match the figures shown. Nothing here
// waits: the view's timer asks for progress, so the caller's thread stays free.
class OddsWindowSession {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    explicit OddsWindowSession(OddsWindowView& view, OddsRunsStarter startRuns = startEngineRuns,
                               Now now = std::chrono::steady_clock::now);
    // Stops the runs under way and waits for them; it says nothing more to the view, which may be
    // going already.
    ~OddsWindowSession();
    OddsWindowSession(const OddsWindowSession&) = delete;
    OddsWindowSession& operator=(const OddsWindowSession&) = delete;

    // The boxes show the default request, and nothing has been run.
    void open();
    // Shows the request in the boxes and starts it on its threads (runs started by hand later get
    // every processor), as if typed in and started by hand; while runs go on it only fills the
    // boxes.
    void startWith(const OddsRequest& request);
    // 开始 or 停止, whichever the button says.
    void startOrStop();
    // The user changed a box.
    void boxEdited();
    void followProgress();

    bool running() const { return runs_ != nullptr; }
    bool figuresStale() const { return stale_; }
    const std::optional<OddsReport>& report() const { return report_; }
    // Said in a message box when a save failed.
    void saveFailed(const std::string& path, const std::string& reason);

private:
    void start(int threads);
    void finish();
    void markFiguresStale();
    void fillBoxes(const OddsRequest& request);

    OddsWindowView& view_;
    OddsRunsStarter startRuns_;
    Now now_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<OddsRuns> runs_;
    OddsRequest runningRequest_;
    std::optional<OddsReport> report_;
    bool filling_ = false;
    bool editedDuringRun_ = false;
    bool stale_ = false;
};

} // namespace zorvane
