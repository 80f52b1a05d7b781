#pragma once

#include "simulation/millisecond_clock.h"
#include "simulation/random_source.h"
#include "simulation/simulator.h"
#include "win32_window/busy_pointer.h"
#include "win32_window/main_window.h"
#include "win32_window/main_window_view.h"
#include "window_model/simulator_window_session.h"
#include "window_model/window_template.h"

#include <optional>

namespace zorvane::win32_simulator {

// The window of one run with what its events drive: built hidden under the event hold from the
// template, its created event raised; show() then shows it centred and active.
class MainWindowWiring {
public:
    MainWindowWiring(const WindowTemplate& windowTemplate, MillisecondClock clock);
    MainWindowWiring(const MainWindowWiring&) = delete;
    MainWindowWiring& operator=(const MainWindowWiring&) = delete;

    void show();

    MainWindow& window() { return window_; }
    MainWindowView& view() { return *view_; }
    Simulator& simulator() { return simulation_->simulator(); }
    RandomSource& random() { return simulation_->random(); }

private:
    MainWindow window_;
    Win32BusyPointer busyPointer_;
    std::optional<MainWindowView> view_;
    std::optional<SimulatorWindowSession> simulation_;
};

// Handles the messages waiting in the thread's queue as the event loop would; a quit request
// among them is put back for the loop.
void handleWaitingMessages(MainWindow& window);

// Until the quit request; returns its code.
int runEventLoop(MainWindow& window);

} // namespace zorvane::win32_simulator
