#include "window_model/control_role.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace zorvane {
namespace {

TEST(ControlRoles, NameEachControlOnceWithItsOwnId)
{
    std::set<std::string_view> names;
    std::set<int> ids;
    for (const ControlRoleNames& control : kControlRoles) {
        EXPECT_TRUE(names.insert(control.templateName).second) << control.templateName;
        EXPECT_TRUE(ids.insert(control.win32Id).second) << control.templateName;
        EXPECT_NE(control.win32Id, 0) << control.templateName;
        EXPECT_EQ(templateName(control.role), control.templateName);
        EXPECT_EQ(roleWithTemplateName(control.templateName), control.role);
        EXPECT_EQ(win32ControlId(control.role), control.win32Id);
        EXPECT_EQ(roleWithWin32Id(control.win32Id), control.role);
    }
    EXPECT_EQ(names.size(), 9u);
}

TEST(ControlRoles, UnknownValuesHaveNoNameAndNoId)
{
    const auto unknown = static_cast<ControlRole>(42);
    EXPECT_EQ(templateName(unknown), "");
    EXPECT_EQ(roleWithTemplateName("按钮4"), std::nullopt);
    EXPECT_EQ(roleWithTemplateName(""), std::nullopt);
    EXPECT_EQ(win32ControlId(unknown), 0);
    EXPECT_EQ(roleWithWin32Id(0), std::nullopt);
    EXPECT_EQ(roleWithWin32Id(1), std::nullopt); // IDOK of a dialog, never a control here
}

} // namespace
} // namespace zorvane
