#pragma once

#include "window_model/window_batch_view.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace zorvane::web {

// The main window's view over the page's JavaScript object, which shows the texts in its elements
// and puts up each message box as a dialog.
class PageMainWindowView final : public WindowBatchView {
public:
    explicit PageMainWindowView(emscripten::val page);

    // A handler starts: the page may have changed the number boxes since the last one.
    void handlerStarts();

private:
    std::string totalPersonTimesText() override;
    std::string personTimesPerBatchText() override;
    void showTitle(const std::string& title) override;
    void showSpentText(const std::string& spent) override;
    void appendLogText(const std::string& lines) override;
    void clearLogText() override;
    // A page runs a handler to its end before the browser hands it any more input, so nothing
    // waits here: the page itself drops what the user gave while the handler ran.
    void sweepQueuedInput(QueuedInputSweep& sweep) override;
    // The page cannot wait for the user inside a handler; every message box comes last in its
    // handler, so the page shows it as a modal dialog once the handler returns, before any other
    // input.
    void showMessageBox(const std::string& text) override;
    // A page cannot close its tab, and no close request ever waits (see sweepQueuedInput).
    void closeWhenIdle() override;

    emscripten::val page_;
    // Nothing can type into the number boxes while a handler runs, so an automatic run, which reads both
    // before every batch, takes their texts from the page once: a call that brings a text out of
    // the page costs more than a batch.
    std::optional<std::string> totalPersonTimes_;
    std::optional<std::string> personTimesPerBatch_;
};

} // namespace zorvane::web
