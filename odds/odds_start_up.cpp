/*
 * Sorts a program's arguments into help, a refusal or runs to start, testing in that order so that
 * the first match decides, and words the help and refusal texts.
 */
#include "odds/odds_start_up.h"

#include <algorithm>
#include <utility>

namespace zorvane {

OddsStartUp oddsStartUpFor(std::span<const std::string_view> arguments, int defaultThreads,
                           std::span<const NamedMachine> machines)
{
    // Without a "--" this is the end of the arguments; with one, a "--help" after it does not ask
    // for help.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), optionsEnd,
                    [](std::string_view argument) { return argument == "--help" || argument == "-h"; }))
        return HelpAsked{};
    auto parsed = parseCommandLine(arguments, defaultThreads, machines);
    if (auto* problem = std::get_if<std::string>(&parsed))
        return ArgumentsRefused{std::move(*problem), true};
    CommandLine& line = std::get<CommandLine>(parsed);
    // The limits are checked on a request that has already been read, hence `unreadable` is false.
    if (auto reason = refusalReason(line.request))
        return ArgumentsRefused{std::move(*reason), false};
    return RunsAsked{std::move(line)};
}

std::string commandHelpText()
{
    return std::string(kUsageLine) + "\n" + kHelpText;
}

std::string commandRefusalText(std::string_view reason)
{
    return std::string(kCommandPrefix) + std::string(reason) + "\n" + kUsageLine + "\n";
}

} // namespace zorvane
