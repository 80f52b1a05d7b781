/*
 * Turns the arguments into one of the three StartUp alternatives, leaving their reading to
 * oddsStartUpFor().
 */
#include "odds_window_model/window_start_up.h"

#include "odds/command_line.h"
#include "odds/odds_start_up.h"

namespace zorvane {

StartUp startUpFor(std::span<const std::string_view> arguments, int threads)
{
    if (arguments.empty())
        return OpenIdle{};
    const OddsStartUp startUp = oddsStartUpFor(arguments, threads);
    if (std::holds_alternative<HelpAsked>(startUp))
        return ShowAndEnd{std::string(kGuiUsageLine) + "\n" + commandHelpText(), 0};
    // The usage line follows the reason only for unreadable arguments; otherwise the reason stands
    // alone.
    if (const auto* refused = std::get_if<ArgumentsRefused>(&startUp))
        return ShowAndEnd{refused->unreadable ? refused->reason + "\n" + kUsageLine : refused->reason,
                          kBadArgumentsStatus};
    // Help and refusal have returned above; std::get throws if the variant holds anything but
    // RunsAsked.
    return StartOn{std::get<RunsAsked>(startUp).line.request};
}

} // namespace zorvane
