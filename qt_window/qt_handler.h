#pragma once

#include <functional>

namespace zorvane {

// Qt's own handler of an event, as a box's override hands it to the pieces that run before it.
// A piece calls it with the event, with a copy of the event that it changed, or not at all when
// it took the event itself; it may work before and after the call.
template <typename Event>
using QtHandler = std::function<void(Event*)>;

} // namespace zorvane
