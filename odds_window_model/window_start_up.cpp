/*
 * Decides from the arguments alone how the window program begins. Help comes first, then the idle
 * window, then a parsing problem, then a refused request, and the first that applies settles it.
 * Help ends with exit code 0, arguments that do not fit with 2.
 */
#include "odds_window_model/window_start_up.h"

#include "odds/command_line.h"

#include <algorithm>

namespace zorvane {

StartUp startUpFor(std::span<const std::string_view> arguments, int threads)
{
    // Help is asked before the options end, whatever else is wrong with them.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), optionsEnd,
                    [](std::string_view argument) { return argument == "--help" || argument == "-h"; }))
        return ShowAndEnd{std::string(kGuiUsageLine) + "\n" + kUsageLine + "\n" + kHelpText, 0};
    if (arguments.empty())
        return OpenIdle{};
    const auto parsed = parseCommandLine(arguments, threads);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return ShowAndEnd{*problem + "\n" + kUsageLine, 2};
    // Refers into parsed, which outlives it; StartOn takes its own copy.
    const OddsRequest& request = std::get<CommandLine>(parsed).request;
    if (const auto reason = refusalReason(request))
        return ShowAndEnd{*reason, 2};
    return StartOn{request};
}

} // namespace zorvane
