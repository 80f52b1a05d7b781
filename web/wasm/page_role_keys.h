/*
 * Maps controls to the names the page uses for them and back, through one constant table searched
 * from either side. The table and both lookups are constexpr, so a compile-time check can use
 * them.
 */
#pragma once

#include "window_model/control_role.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace zorvane::web {

// Each control's name in the page, after its role; the page makes its elements' ids from them.
inline constexpr std::array<std::pair<ControlRole, std::string_view>, 9> kRoleKeys{{
    {ControlRole::Log, "log"},
    {ControlRole::TotalPersonTimesBox, "totalPersonTimesBox"},
    {ControlRole::PersonTimesPerBatchBox, "personTimesPerBatchBox"},
    {ControlRole::TotalPersonTimesLabel, "totalPersonTimesLabel"},
    {ControlRole::PersonTimesPerBatchLabel, "personTimesPerBatchLabel"},
    {ControlRole::SpentLabel, "spentLabel"},
    {ControlRole::BuyOnceButton, "buyOnceButton"},
    {ControlRole::AutoBuyButton, "autoBuyButton"},
    {ControlRole::AboutButton, "aboutButton"},
}};

// An empty result means the role has no row; the check below relies on that.
constexpr std::string_view roleKey(ControlRole role)
{
    const auto found = std::find_if(kRoleKeys.begin(), kRoleKeys.end(),
                                    [role](const auto& key) { return key.first == role; });
    return found == kRoleKeys.end() ? std::string_view() : found->second;
}

// The match is exact and case-sensitive: "aboutButton" gives AboutButton, "AboutButton" gives
// nothing.
constexpr std::optional<ControlRole> roleWithKey(std::string_view name)
{
    const auto found = std::find_if(kRoleKeys.begin(), kRoleKeys.end(),
                                    [name](const auto& key) { return key.second == name; });
    if (found == kRoleKeys.end())
        return std::nullopt;
    return found->first;
}

// A role added to kControlRoles without a row in kRoleKeys stops the build here, instead of
// leaving a control the page cannot name.
static_assert(std::all_of(kControlRoles.begin(), kControlRoles.end(),
                          [](const ControlRoleNames& names) { return !roleKey(names.role).empty(); }),
              "every control has a key in the page");

} // namespace zorvane::web
