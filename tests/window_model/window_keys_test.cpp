/*
 * Pins what the window does with a key before the focused control sees it. A case gives the key,
 * the modifiers held and the traits of the focused control, then the action expected: move the
 * focus, close the window, swallow the key or pass it on to the control.
 */
#include "window_model/window_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zorvane {
namespace {

// Flags not named keep their defaults. Designated initialisers must follow the order in which the
// struct declares its members, so control stays before shift.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kControl{.control = true};
constexpr KeyModifiers kControlShift{.control = true, .shift = true};
constexpr KeyModifiers kAlt{.alt = true};

// The focus is described by traits and not by role: a number box sets none, the log claims Enter
// and a button says it is one.
constexpr FocusedControl kNumberBox{};
constexpr FocusedControl kLog{.claimsEnter = true};
constexpr FocusedControl kButton{.isPushButton = true};

struct KeyCase {
    // Doubles as the test's name, so it has to be unique and made of letters and digits.
    const char* what;
    WindowKey key;
    KeyModifiers held;
    FocusedControl focused;
    WindowKeyAction action;
};

void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.what;
}

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, ActBeforeTheFocusedControl)
{
    EXPECT_EQ(windowKeyAction(GetParam().key, GetParam().held, GetParam().focused), GetParam().action);
}

// In these cases Tab never reaches a control: alone or with Shift it moves the focus, with Control
// or Alt it is swallowed. Escape closes with no modifier held, but passes on with Shift. Enter
// passes only to a control that claims it. Arrows are swallowed on a button, even with Control and
// Shift held, and pass on elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        KeyCase{"TabMovesOn", WindowKey::Tab, kNone, kNumberBox, WindowKeyAction::FocusNext},
        KeyCase{"TabLeavesTheLog", WindowKey::Tab, kNone, kLog, WindowKeyAction::FocusNext},
        KeyCase{"ShiftTabMovesBack", WindowKey::Tab, kShift, kButton, WindowKeyAction::FocusPrevious},
        KeyCase{"ControlTabIsSwallowed", WindowKey::Tab, kControl, kLog, WindowKeyAction::Swallow},
        KeyCase{"ControlShiftTabIsSwallowed", WindowKey::Tab, kControlShift, kLog, WindowKeyAction::Swallow},
        KeyCase{"AltTabIsSwallowed", WindowKey::Tab, kAlt, kNumberBox, WindowKeyAction::Swallow},
        KeyCase{"EscCloses", WindowKey::Escape, kNone, kNumberBox, WindowKeyAction::Close},
        KeyCase{"EscClosesFromTheLog", WindowKey::Escape, kNone, kLog, WindowKeyAction::Close},
        KeyCase{"ShiftEscPassesOn", WindowKey::Escape, kShift, kButton, WindowKeyAction::PassOn},
        KeyCase{"EnterBreaksALineInTheLog", WindowKey::Enter, kNone, kLog, WindowKeyAction::PassOn},
        KeyCase{"EnterInANumberBoxIsSwallowed", WindowKey::Enter, kNone, kNumberBox,
                WindowKeyAction::Swallow},
        KeyCase{"EnterOnAButtonIsSwallowed", WindowKey::Enter, kNone, kButton, WindowKeyAction::Swallow},
        KeyCase{"ArrowOnAButtonIsSwallowed", WindowKey::Left, kNone, kButton, WindowKeyAction::Swallow},
        KeyCase{"ArrowDownOnAButtonIsSwallowed", WindowKey::Down, kControlShift, kButton,
                WindowKeyAction::Swallow},
        KeyCase{"ArrowMovesTheCaret", WindowKey::Right, kNone, kNumberBox, WindowKeyAction::PassOn},
        KeyCase{"ArrowUpInTheLog", WindowKey::Up, kShift, kLog, WindowKeyAction::PassOn},
        KeyCase{"OtherKeysPassOn", WindowKey::Other, kControl, kButton, WindowKeyAction::PassOn}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zorvane
