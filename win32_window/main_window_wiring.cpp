/*
 * Ties the window, its view and the simulation together for one run and pumps the thread's
 * messages. Clicks pass from the window through the handler into the simulation's events. The
 * window is built first, then the view on it, then the simulation on the view, and only then is
 * the created event raised.
 */
#include "win32_window/main_window_wiring.h"

#include "win32_common/dpi_scaling.h"
#include "win32_window/fatal_report.h"
#include "win32_window/main_window_builder.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"

#include <utility>

namespace zorvane::win32_simulator {

MainWindowWiring::MainWindowWiring(const WindowTemplate& windowTemplate, MillisecondClock clock)
    : window_(windowTemplate, [this](ControlRole button) {
        // Empty until the build is done; a click before that is dropped.
        if (simulation_)
            simulation_->events().raiseEvent(button, WindowEvent::Clicked);
    })
{
    handleWaitingMessages(window_);
    {
        // Ends with the block, so the created event below is raised after this hold is released.
        const EventHoldScope hold;
        if (!MainWindowBuilder::build(window_, GetModuleHandleW(nullptr), win32::systemDpi()))
            reportFatalError(kWindowBuildFailedMessage);
        // The simulation is constructed from the view, so the view comes first; the members' order
        // destroys them the other way round.
        view_.emplace(window_);
        simulation_.emplace(*view_, busyPointer_, std::move(clock));
        handleWaitingMessages(window_);
    }
    simulation_->events().raiseEvent(kMainWindowSource, WindowEvent::Created);
}

void MainWindowWiring::show()
{
    // The messages handled during construction may already have closed the window.
    if (IsWindow(window_.handle()) && window_.windowTemplate().window.visible)
        ShowWindow(window_.handle(), SW_SHOW);
}

void handleWaitingMessages(MainWindow& window)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // A consumed key skips TranslateMessage, so Tab, for instance, leaves no character message
        // behind for an edit box.
        if (window.preTranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int runEventLoop(MainWindow& window)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.preTranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace zorvane::win32_simulator
