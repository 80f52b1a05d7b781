#pragma once

#include "window_model/busy_pointer.h"

namespace zorvane::win32_simulator {

// The busy pointer as the wait cursor. While a long handler holds the thread no message is
// taken, so nothing puts the arrow back before the handler ends, except a box's own loop,
// which the box wrapper starts with the arrow.
class Win32BusyPointer : public BusyPointer {
public:
    void showBusy() override;
    void showNormal() override;
};

} // namespace zorvane::win32_simulator
