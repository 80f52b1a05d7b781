/*
 * Builds the window, the view and the simulator under an event hold, then raises the created event
 * and from there on turns clicks into simulator calls. A click arrives as a control index and is
 * matched by the control's name in the template. While the hold is above 0, both raise methods
 * return without doing anything. One message function drains the queue without waiting; the other
 * blocks until the quit request.
 */
#include "main_window_session.h"

#include "about_text.h"
#include "busy_pointer.h"
#include "event_hold.h"
#include "fatal_report.h"
#include "fatal_report_text.h"
#include "main_window_builder.h"

#include <string>

namespace zorvane::win32 {

MainWindowSession::MainWindowSession(const WindowTemplate& windowTemplate, RandomSource& random)
    : window_(windowTemplate, [this](std::size_t control) {
          raiseClicked(window_.windowTemplate().controls[control].name);
      })
{
    handleWaitingMessages(window_);
    {
        // Clicks are dropped during the hold, so none reaches simulator_ before it exists. The
        // block closes ahead of raiseCreated, which would otherwise return at once.
        const EventHoldScope hold;
        if (!MainWindowBuilder::build(window_, GetModuleHandleW(nullptr)))
            reportFatalError(kWindowBuildFailedMessage);
        view_.emplace(window_);
        simulator_.emplace(*view_, random);
        handleWaitingMessages(window_);
    }
    raiseCreated();
}

void MainWindowSession::show()
{
    if (IsWindow(window_.handle()) && window_.windowTemplate().window.visible)
        ShowWindow(window_.handle(), SW_SHOW);
}

void MainWindowSession::raiseCreated()
{
    if (eventHold() > 0)
        return;
    view_->setTitle(std::string(kProgramTitle));
}

void MainWindowSession::raiseClicked(std::string_view source)
{
    if (eventHold() > 0)
        return;
    if (source == "按钮1") {
        simulator_->buyOnce();
    } else if (source == "按钮2") {
        // Lives to the end of this branch and so spans the whole automatic run.
        const BusyPointer busy;
        simulator_->autoBuy();
    } else if (source == "按钮3") {
        view_->showInfo(std::string(kAboutText));
    }
}

void handleWaitingMessages(MainWindow& window)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has already taken the quit message out, so it is posted again with the
            // same code; otherwise runEventLoop would wait for a quit that never comes.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (window.preTranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int runEventLoop(MainWindow& window)
{
    MSG message;
    // GetMessageW gives 0 for WM_QUIT but -1 for an error, which a plain truth test would take for
    // a message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace zorvane::win32
