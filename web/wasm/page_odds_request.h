#pragma once

#include "odds/odds_request.h"

#include <emscripten/val.h>

namespace zorvane::web {

// What a worker needs of a request to run its groups, as plain numbers that a message carries:
// N, M, the runs, the start, the machine and the pause (the budget and the threads change no
// group).
emscripten::val groupsRequestValue(const OddsRequest& request);
OddsRequest groupsRequestOf(const emscripten::val& value);

} // namespace zorvane::web
