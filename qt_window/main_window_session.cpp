#include "qt_window/main_window_session.h"

#include "qt_window/fatal_report.h"
#include "qt_window/main_window_builder.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"

#include <QCoreApplication>
#include <QPushButton>

namespace zorvane {

MainWindowSession::MainWindowSession(const WindowTemplate& windowTemplate, MillisecondClock clock)
    : random_(std::move(clock))
{
    QCoreApplication::processEvents();
    {
        // Nothing that happens while building may reach a handler.
        const EventHoldScope hold;
        window_ = buildMainWindow(windowTemplate);
        if (!window_)
            reportFatalError(kWindowBuildFailedMessage);
        view_ = std::make_unique<MainWindowView>(*window_);
        simulator_ = std::make_unique<Simulator>(*view_, random_);
        events_ = std::make_unique<WindowEvents>(EventContext{*view_, *simulator_, busyPointer_});
        bindClicks(windowTemplate);
        QCoreApplication::processEvents();
    }
    events_->raiseEvent(kMainWindowSource, WindowEvent::Created);
    if (windowTemplate.window.visible)
        window_->showCentred();
}

MainWindowSession::~MainWindowSession()
{
    // The controls' connections reach the event table, so they go first.
    window_.reset();
}

void MainWindowSession::bindClicks(const WindowTemplate& windowTemplate)
{
    // Every button reports its clicks; the event table decides which of them have a handler.
    for (const ControlTemplate& control : windowTemplate.controls) {
        if (auto* button = window_->controlAs<QPushButton>(control.role)) {
            const ControlRole role = control.role;
            QObject::connect(button, &QPushButton::clicked, window_.get(),
                             [this, role] { events_->raiseEvent(role, WindowEvent::Clicked); });
        }
    }
}

} // namespace zorvane
