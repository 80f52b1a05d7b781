#pragma once

namespace zorvane {

// The threads a run gets unless told: one a processor, and one when the system cannot say.
int processorCount();

} // namespace zorvane
