#include "window_model/simulator_window_session.h"

#include <utility>

namespace zorvane {

SimulatorWindowSession::SimulatorWindowSession(BatchView& view, BusyPointer& busyPointer,
                                               MillisecondClock clock)
    : random_(std::move(clock))
    , simulator_(view, random_)
    , events_({.view = view, .simulator = simulator_, .busyPointer = busyPointer})
{
}

} // namespace zorvane
