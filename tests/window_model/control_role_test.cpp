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
        EXPECT_TRUE(names.insert(control.templateName).second) << control.templateName;
        EXPECT_EQ(templateName(control.role), control.templateName);
    }
    EXPECT_EQ(names.size(), 9u);
}

TEST(ControlRoles, UnknownValuesHaveNoName)
{
    EXPECT_EQ(templateName(static_cast<ControlRole>(42)), "");
}

} // namespace
} // namespace zorvane
