#pragma once

#include "simulation/word_select.h"

#include <ostream>

namespace zorvane {

// Parameterised cases show the path by name, in failure messages and in the test names CTest lists.
inline void PrintTo(WordSelect select, std::ostream* out)
{
    *out << (select == WordSelect::Bmi2 ? "Bmi2" : "Portable");
}

} // namespace zorvane
