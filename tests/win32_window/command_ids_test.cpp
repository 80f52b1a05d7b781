/*
 * Checks the mapping between control roles and WM_COMMAND ids in both directions: an id from
 * commandIdOf must lead back to its role through roleWithCommandId, and ids or roles outside the
 * table must give nothing.
 */
#include "win32_window/command_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <set>

namespace zorvane::win32_simulator {
namespace {

TEST(CommandIds, GiveEveryControlAnIdOfItsOwn)
{
    std::set<int> ids;
    for (const ControlRoleNames& control : kControlRoles) {
        const int id = commandIdOf(control.role);
        EXPECT_TRUE(ids.insert(id).second) << control.templateName;
        // IDOK and IDCANCEL name the keys Enter and Esc in WM_COMMAND, not a control.
        EXPECT_NE(id, 0) << control.templateName;
        EXPECT_NE(id, IDOK) << control.templateName;
        EXPECT_NE(id, IDCANCEL) << control.templateName;
        EXPECT_EQ(roleWithCommandId(id), control.role) << control.templateName;
    }
    // Every insert succeeded, so equal sizes mean kCommandIds holds no entry beyond these roles.
    EXPECT_EQ(ids.size(), kCommandIds.size());
}

TEST(CommandIds, NameNoControlForAnyOtherIdOrRole)
{
    EXPECT_EQ(commandIdOf(static_cast<ControlRole>(42)), 0);
    for (const int id : {0, IDOK, IDCANCEL, 1000, 1004, 1024, -1})
        EXPECT_EQ(roleWithCommandId(id), std::nullopt) << id;
}

} // namespace
} // namespace zorvane::win32_simulator
