#pragma once

namespace zorvane {

// The busy pointer of a front end, shown while a long handler holds the window.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;

    virtual void showBusy() = 0;
    // Also called when a box that waits for the user has already ended the busy pointer.
    virtual void showNormal() = 0;
};

class BusyPointerScope {
public:
    explicit BusyPointerScope(BusyPointer& pointer)
        : pointer_(pointer)
    {
        pointer_.showBusy();
    }
    ~BusyPointerScope() { pointer_.showNormal(); }
    BusyPointerScope(const BusyPointerScope&) = delete;
    BusyPointerScope& operator=(const BusyPointerScope&) = delete;

private:
    BusyPointer& pointer_;
};

} // namespace zorvane
