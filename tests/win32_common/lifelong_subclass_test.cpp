/*
 * Subclasses a real static control and records in the shared seen what its procedure meets while
 * the window is destroyed. The test resets seen, creates and subclasses the control, sends it a
 * message, destroys it and then reads the record. DestroyWindow sends WM_NCDESTROY before it
 * returns, so no message loop is needed.
 */
#include "win32_common/lifelong_subclass.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

constexpr UINT kAsked = WM_APP + 1;
constexpr LRESULT kAnswer = 42;

// Both values start opposite to what the test expects, so a last message that never comes fails
// both checks.
struct Seen {
    bool lastMessage = false;
    bool subclassedAtTheLastMessage = true;
};
Seen seen;

LRESULT CALLBACK answeringProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR)
{
    if (message == kAsked)
        return kAnswer;
    if (message == WM_NCDESTROY) {
        seen.lastMessage = true;
        // Only a subclass still in place can be removed.
        seen.subclassedAtTheLastMessage =
            RemoveWindowSubclass(control, win32::lifelongSubclassProcedure<answeringProcedure>, 0);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

TEST(LifelongSubclass, SeesEveryMessageAndIsGoneByTheLast)
{
    seen = {};
    HWND control = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(SendMessageW(control, kAsked, 0, 0), 0) << "a static control answers nothing";
    win32::subclassForLife<answeringProcedure>(control);
    EXPECT_EQ(SendMessageW(control, kAsked, 0, 0), kAnswer);
    DestroyWindow(control);
    EXPECT_TRUE(seen.lastMessage);
    EXPECT_FALSE(seen.subclassedAtTheLastMessage);
}

} // namespace
