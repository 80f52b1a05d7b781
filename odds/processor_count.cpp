/*
 * Counts the threads the hardware runs at once, never below one.
 */
#include "odds/processor_count.h"

#include <algorithm>
#include <thread>

namespace zorvane {

int processorCount()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace zorvane
