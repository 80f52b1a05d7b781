#pragma once

#include "odds/command_line.h"
#include "odds/machine.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zorvane {

// The status every odds program ends with when its arguments do not fit.
inline constexpr int kBadArgumentsStatus = 2;
// zorvane-odds begins each line it writes about itself on its errors with its name.
inline constexpr std::string_view kCommandPrefix = "zorvane-odds：";

// What the arguments of an odds program ask for. The help is answered first, whatever else is
// wrong with the arguments before the options end, so that it is always at hand; then arguments
// that do not read as a request, and a request that cannot run, each with its reason; else the
// runs.
struct HelpAsked {};
struct ArgumentsRefused {
    std::string reason;
    // The arguments did not read as a request at all, rather than as one that cannot run; the
    // windows then show the usage line under the reason.
    bool unreadable;
};
struct RunsAsked {
    CommandLine line;
};
using OddsStartUp = std::variant<HelpAsked, ArgumentsRefused, RunsAsked>;

OddsStartUp oddsStartUpFor(std::span<const std::string_view> arguments, int defaultThreads,
                           std::span<const NamedMachine> machines = kNamedMachines);

// What zorvane-odds writes for the help, on its output, and for a refusal, on its errors.
std::string commandHelpText();
std::string commandRefusalText(std::string_view reason);

} // namespace zorvane
