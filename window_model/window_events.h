#pragma once

#include "simulation/batch_view.h"
#include "simulation/simulator.h"
#include "window_model/busy_pointer.h"
#include "window_model/control_role.h"

#include <optional>

namespace zorvane {

enum class WindowEvent { Created, Clicked };

// A control, or the window itself for its own events.
using EventSource = std::optional<ControlRole>;
inline constexpr EventSource kMainWindowSource = std::nullopt;

// What a handler may reach: the simulation and, through the front end, the screen.
struct EventContext {
    BatchView& view;
    Simulator& simulator;
    BusyPointer& busyPointer;
};

// The event table: every (source, event) pair that has a handler; nothing else is delivered.
// A front end passes each event of the window and its controls to raiseEvent, which finds the
// handler; pairs without one are simply ignored.
class WindowEvents {
public:
    explicit WindowEvents(EventContext context);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Runs the pair's handler at once, unless it has none or events are held.
    void raiseEvent(EventSource source, WindowEvent event);

private:
    EventContext context_;
};

} // namespace zorvane
