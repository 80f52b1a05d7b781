#pragma once

#include "window_model/busy_pointer.h"

namespace zorvane {

// The busy pointer as Qt's override cursor, one level deep. A box that waits for the user ends
// it early, since from then on the pointer must look usable again.
class QtBusyPointer : public BusyPointer {
public:
    void showBusy() override;
    void showNormal() override;

    // Restores the normal pointer if the busy one is shown.
    static void endEarly();
};

} // namespace zorvane
