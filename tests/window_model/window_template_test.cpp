/*
 * Checks that the main window's template has no problems, that a number box names its label, and
 * that a caption which is no label is reported.
 */
#include "window_model/window_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvane {
namespace {

bool contains(const std::vector<std::string>& problems, const std::string& problem)
{
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

TEST(WindowTemplate, MainWindowTemplateCanBeBuilt)
{
    EXPECT_EQ(templateProblems(mainWindowTemplate()), std::vector<std::string>{});
}

TEST(WindowTemplate, NumberBoxesAreCaptionedByTheirLabels)
{
    const WindowTemplate& windowTemplate = mainWindowTemplate();
    const ControlTemplate* box = findControl(windowTemplate, ControlRole::TotalPersonTimesBox);
    // Fatal checks, since the lines below dereference what was found.
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->label.has_value());
    const ControlTemplate* label = findControl(windowTemplate, *box->label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->initialText, "商品所需总人次数");
}

TEST(WindowTemplate, CaptionMustBeALabelOfTheTemplate)
{
    // A copy, so the edits below stay in this test. The expected message relies on the control at
    // index 1 being 编辑框2.
    WindowTemplate broken = mainWindowTemplate();
    broken.controls[1].label = ControlRole::BuyOnceButton;
    EXPECT_TRUE(contains(templateProblems(broken), "编辑框2 captioned by no label"));

    // A role that no control has must give the same problem as a control that is not a label.
    broken.controls[1].label = static_cast<ControlRole>(42);
    EXPECT_TRUE(contains(templateProblems(broken), "编辑框2 captioned by no label"));
}

TEST(WindowTemplate, FindControlMissesUnknownRoles)
{
    EXPECT_EQ(findControl(mainWindowTemplate(), static_cast<ControlRole>(42)), nullptr);
}

} // namespace
} // namespace zorvane
