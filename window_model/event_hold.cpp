#include "window_model/event_hold.h"

namespace zorvane {
namespace {
// The program has one thread; a plain counter is enough.
int holdCount = 0;
} // namespace

int eventHold()
{
    return holdCount;
}

void raiseEventHold()
{
    ++holdCount;
}

void lowerEventHold()
{
    if (holdCount > 0)
        --holdCount;
}

} // namespace zorvane
