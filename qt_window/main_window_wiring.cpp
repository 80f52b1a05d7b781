#include "qt_window/main_window_wiring.h"

#include "qt_window/fatal_report.h"
#include "qt_window/main_window_builder.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"

#include <QCoreApplication>
#include <QPushButton>

namespace zorvane {

MainWindowWiring::MainWindowWiring(const WindowTemplate& windowTemplate, MillisecondClock clock)
{
    QCoreApplication::processEvents();
    {
        // Nothing that happens while building may reach a handler.
        const EventHoldScope hold;
        window_ = buildMainWindow(windowTemplate);
        if (!window_)
            reportFatalError(kWindowBuildFailedMessage);
        view_ = std::make_unique<MainWindowView>(*window_);
        simulation_ = std::make_unique<SimulatorWindowSession>(*view_, busyPointer_, std::move(clock));
        bindClicks(windowTemplate);
        QCoreApplication::processEvents();
    }
    simulation_->events().raiseEvent(kMainWindowSource, WindowEvent::Created);
    if (windowTemplate.window.visible)
        window_->showCentred();
}

MainWindowWiring::~MainWindowWiring()
{
    // The controls' connections reach the event table, so they go first.
    window_.reset();
}

void MainWindowWiring::bindClicks(const WindowTemplate& windowTemplate)
{
    // Every button reports its clicks; the event table decides which of them have a handler.
    for (const ControlTemplate& control : windowTemplate.controls) {
        if (auto* button = window_->controlAs<QPushButton>(control.role)) {
            const ControlRole role = control.role;
            QObject::connect(button, &QPushButton::clicked, window_.get(),
                             [this, role] { simulation_->events().raiseEvent(role, WindowEvent::Clicked); });
        }
    }
}

} // namespace zorvane
