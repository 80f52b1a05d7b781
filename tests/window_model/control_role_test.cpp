/*
 * Checks that the table of control roles and the two lookups over it agree in both directions, and
 * that values outside the table find nothing.
 */
#include "window_model/control_role.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace zorvane {
namespace {

TEST(ControlRoles, NameEachControlOnce)
{
    std::set<std::string_view> names;
    for (const ControlRoleNames& control : kControlRoles) {
        // insert reports false for a name already in the set, so a duplicate fails here.
        EXPECT_TRUE(names.insert(control.templateName).second) << control.templateName;
        EXPECT_EQ(templateName(control.role), control.templateName);
        EXPECT_EQ(roleWithTemplateName(control.templateName), control.role);
    }
    EXPECT_EQ(names.size(), 9u);
}

TEST(ControlRoles, UnknownValuesHaveNoName)
{
    const auto unknown = static_cast<ControlRole>(42);
    EXPECT_EQ(templateName(unknown), "");
    EXPECT_EQ(roleWithTemplateName("按钮4"), std::nullopt);
    EXPECT_EQ(roleWithTemplateName(""), std::nullopt);
}

} // namespace
} // namespace zorvane
