#pragma once

#include "platform_clock/monotonic_clock.h"
#include "qt_common/busy_pointer.h"
#include "qt_window/main_window.h"
#include "qt_window/main_window_view.h"
#include "simulation/simulator.h"
#include "window_model/simulator_window_session.h"
#include "window_model/window_events.h"
#include "window_model/window_template.h"

#include <memory>

namespace zorvane {

// The window with everything behind it: its view, the program-wide random source and tallies,
// and the event table bound to its controls. Opening builds the window with events held, raises
// its created event while it is still hidden and then shows it centred.
class MainWindowWiring {
public:
    explicit MainWindowWiring(const WindowTemplate& windowTemplate,
                              MillisecondClock clock = monotonicMilliseconds);
    ~MainWindowWiring();
    MainWindowWiring(const MainWindowWiring&) = delete;
    MainWindowWiring& operator=(const MainWindowWiring&) = delete;

    MainWindow& window() { return *window_; }
    MainWindowView& view() { return *view_; }
    Simulator& simulator() { return simulation_->simulator(); }
    WindowEvents& events() { return simulation_->events(); }

private:
    void bindClicks(const WindowTemplate& windowTemplate);

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MainWindowView> view_;
    QtBusyPointer busyPointer_;
    std::unique_ptr<SimulatorWindowSession> simulation_;
};

} // namespace zorvane
