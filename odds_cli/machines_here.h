#pragma once

#include "odds/machine.h"

namespace zorvane {

// The named machines, the Linux one with the coarse clock's tick as this system reports it.
std::array<NamedMachine, kNamedMachines.size()> namedMachinesHere();

} // namespace zorvane
