#pragma once

#include "busy_cursor.h"
#include "main_window.h"
#include "main_window_view.h"
#include "monotonic_clock.h"
#include "random_source.h"
#include "simulator.h"
#include "window_events.h"
#include "window_template.h"

#include <memory>

namespace zorvane {

// The window with everything behind it: its view, the program-wide random source and tallies,
// and the event table bound to its controls. Opening builds the window with events held, raises
// its created event while it is still hidden and then shows it centred.
class MainWindowSession {
public:
    explicit MainWindowSession(const WindowTemplate& windowTemplate,
                               MillisecondClock clock = monotonicMilliseconds);
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession&) = delete;
    MainWindowSession& operator=(const MainWindowSession&) = delete;

    MainWindow& window() { return *window_; }
    MainWindowView& view() { return *view_; }
    Simulator& simulator() { return *simulator_; }
    WindowEvents& events() { return *events_; }

private:
    void bindClicks(const WindowTemplate& windowTemplate);

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MainWindowView> view_;
    RandomSource random_;
    BusyCursor busyCursor_;
    std::unique_ptr<Simulator> simulator_;
    std::unique_ptr<WindowEvents> events_;
};

} // namespace zorvane
