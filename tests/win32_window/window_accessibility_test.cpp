#include "tests/win32_window/window_fixture.h"
#include "window_model/control_role.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace zorvane::testing {
namespace {

using WindowAccessibility = WindowFixture;

std::wstring templateText(ControlRole role)
{
    for (const ControlTemplate& control : mainWindowTemplate().controls)
        if (control.role == role)
            return wide(control.initialText);
    return {};
}

// The label a screen reader says for an edit box, found as Windows' accessibility layer finds
// it: the nearest visible window above the box in the stacking order, when that is a static text.
HWND labelSaidFor(HWND box)
{
    HWND above = box;
    while ((above = GetWindow(above, GW_HWNDPREV)) && !IsWindowVisible(above)) {}
    if (above && (SendMessageW(above, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
        return above;
    return nullptr;
}

TEST_F(WindowAccessibility, LabelsAreStaticTextsThatSayWhatTheyShow)
{
    for (ControlRole role : {ControlRole::TotalPersonTimesLabel, ControlRole::PersonTimesPerBatchLabel,
                             ControlRole::SpentLabel}) {
        SCOPED_TRACE(static_cast<int>(role));
        HWND label = control(role);
        EXPECT_TRUE(SendMessageW(label, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
        EXPECT_EQ(textOf(label), templateText(role));
    }
}

// Its caption is created right after it, so it stacks right above it.
TEST_F(WindowAccessibility, TheBoxOfMIsNamedByItsCaption)
{
    HWND label = labelSaidFor(control(ControlRole::PersonTimesPerBatchBox));
    EXPECT_EQ(label, control(ControlRole::PersonTimesPerBatchLabel));
    EXPECT_EQ(textOf(label), L"一次买几人次");
}

} // namespace
} // namespace zorvane::testing
