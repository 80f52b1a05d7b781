#pragma once

#include "simulation/batch_view.h"
#include "simulation/millisecond_clock.h"
#include "simulation/random_source.h"
#include "simulation/simulator.h"
#include "window_model/busy_pointer.h"
#include "window_model/window_events.h"

namespace zorvane {

// What the simulator window drives, whatever shows it: the program's one random source on the
// front end's clock, the simulator over the front end's view, and the event table bound to both.
// The view and the busy pointer are the front end's and outlive the session.
class SimulatorWindowSession {
public:
    SimulatorWindowSession(BatchView& view, BusyPointer& busyPointer, MillisecondClock clock);
    SimulatorWindowSession(const SimulatorWindowSession&) = delete;
    SimulatorWindowSession& operator=(const SimulatorWindowSession&) = delete;

    RandomSource& random() { return random_; }
    Simulator& simulator() { return simulator_; }
    WindowEvents& events() { return events_; }

private:
    RandomSource random_;
    Simulator simulator_;
    WindowEvents events_;
};

} // namespace zorvane
