#pragma once

namespace zorvane {

// Shows the busy pointer while a long handler holds the window. A box that waits for the user
// ends it early, since from then on the pointer must look usable again.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Restores the normal pointer if a BusyCursor shows the busy one.
    static void endEarly();
};

} // namespace zorvane
