#pragma once

namespace zorvane {

// While the hold is above 0 no event handler runs. Building a window holds events for its
// duration; the end of the program, clean or fatal, holds them for good.
int eventHold();
void raiseEventHold();
// Never below 0.
void lowerEventHold();

class EventHoldScope {
public:
    EventHoldScope() { raiseEventHold(); }
    ~EventHoldScope() { lowerEventHold(); }
    EventHoldScope(const EventHoldScope&) = delete;
    EventHoldScope& operator=(const EventHoldScope&) = delete;
};

} // namespace zorvane
