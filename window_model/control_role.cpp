#include "window_model/control_role.h"

#include <algorithm>

namespace zorvane {
namespace {

const ControlRoleNames* namesOf(ControlRole role)
{
    const auto found = std::find_if(kControlRoles.begin(), kControlRoles.end(),
                                    [role](const ControlRoleNames& names) { return names.role == role; });
    // The pointer leads into the constant table, so it stays valid after the call.
    return found == kControlRoles.end() ? nullptr : &*found;
}

} // namespace

std::string_view templateName(ControlRole role)
{
    const ControlRoleNames* names = namesOf(role);
    return names ? names->templateName : std::string_view();
}

std::optional<ControlRole> roleWithTemplateName(std::string_view name)
{
    for (const ControlRoleNames& names : kControlRoles)
        if (names.templateName == name)
            return names.role;
    return std::nullopt;
}

} // namespace zorvane
