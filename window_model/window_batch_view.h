#pragma once

#include "simulation/batch_view.h"
#include "window_model/automatic_run_display.h"
#include "window_model/queued_input_sweep.h"
#include "window_model/remembered_reading.h"

#include <functional>
#include <string>

namespace zorvane {

// What a batch shows, carried to a window's controls as an automatic run allows: every front end
// routes the texts through the same AutomaticRunDisplay and only says how one reaches its control.
// Every message box goes up the same way too: the front end only says how it takes its queue,
// shows the message box and closes the window.
class WindowBatchView : public BatchView {
public:
    WindowBatchView(const WindowBatchView&) = delete;
    WindowBatchView& operator=(const WindowBatchView&) = delete;

    std::int32_t readTotalPersonTimes() final;
    std::int32_t readPersonTimesPerBatch() final;
    void setTitle(const std::string& text) final;
    void setSpentText(const std::string& text) final;
    void appendLog(const std::string& text) final;
    void clearLog() final;
    // The message box shows over the whole log, the last title and the last total, as the user would
    // see them, and only what the user does while it is up dismisses it. A close request that
    // waited while the window was held is carried out after the message box.
    void showInfo(const std::string& text) final;
    void beginAutomaticRun() final;
    void endAutomaticRun() final;

protected:
    // `now` is the clock that spaces the titles an automatic run sets.
    explicit WindowBatchView(
        std::function<AutomaticRunDisplay::Clock::time_point()> now = AutomaticRunDisplay::Clock::now);
    ~WindowBatchView() override = default;

    // The boxes' texts as UTF-8.
    virtual std::string totalPersonTimesText() = 0;
    virtual std::string personTimesPerBatchText() = 0;
    virtual void showTitle(const std::string& title) = 0;
    virtual void showSpentText(const std::string& spent) = 0;
    // appendLog and clearLog on the log's control, once the run's display lets the lines through.
    virtual void appendLogText(const std::string& lines) = 0;
    virtual void clearLogText() = 0;
    // Takes what waits in the window system's queue, every input and close request at least,
    // passes on what the sweep lets through as the event loop would and drops the rest. It may
    // paint, which is why what the batches showed is in place by then.
    virtual void sweepQueuedInput(QueuedInputSweep& sweep) = 0;
    // Returns once the user has dismissed the message box.
    virtual void showMessageBox(const std::string& text) = 0;
    // Closes the window as its close button does, once the handler that showed the message box has
    // returned to the event loop.
    virtual void closeWhenIdle() = 0;

private:
    AutomaticRunDisplay runDisplay_;
    RememberedReading totalPersonTimes_;
    RememberedReading personTimesPerBatch_;
};

} // namespace zorvane
