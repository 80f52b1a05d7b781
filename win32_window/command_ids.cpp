/*
 * Searches the one ID table in both directions: role to ID when a control is created, and ID back
 * to role when WM_COMMAND arrives.
 */
#include "win32_window/command_ids.h"

namespace zorvane::win32_simulator {

int commandIdOf(ControlRole role)
{
    for (const CommandId& command : kCommandIds)
        if (command.role == role)
            return command.id;
    return 0;
}

std::optional<ControlRole> roleWithCommandId(int id)
{
    for (const CommandId& command : kCommandIds)
        if (command.id == id)
            return command.role;
    return std::nullopt;
}

} // namespace zorvane::win32_simulator
