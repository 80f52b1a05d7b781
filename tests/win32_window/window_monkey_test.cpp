#include "tests/win32_window/box_watcher.h"
#include "tests/win32_window/window_fixture.h"

#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace zorvane::testing {
namespace {

using WindowMonkey = WindowFixture;

// Random keys, typed characters, pastes and clicks, all sent as window messages, with every box
// dismissed as it comes. The window must stay whole and consistent throughout.
TEST_F(WindowMonkey, RandomInputLeavesTheWindowWholeAndItsTextsConsistent)
{
    BoxWatcher watcher({.mainWindow = frame()});
    std::mt19937 random(20261216);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const std::wstring typedCharacters = L"0123456789--abcxyz .,+e\r\b７０中奖　";
    const std::vector<ControlRole> focusable = {
        ControlRole::Log,           ControlRole::TotalPersonTimesBox,
        ControlRole::BuyOnceButton, ControlRole::PersonTimesPerBatchBox,
        ControlRole::AutoBuyButton, ControlRole::AboutButton};
    const std::vector<std::function<void()>> actions{
        [&] { type(std::wstring(1, typedCharacters[pick(typedCharacters.size())])); },
        [&] { pressKey(VK_TAB); },
        [&] { pressKey(VK_TAB, {VK_SHIFT}); },
        [&] { pressKey(VK_RETURN); },
        [&] { pressKey(VK_SPACE); },
        [&] { pressKey(VK_LEFT + static_cast<UINT>(pick(4))); },
        [&] { SetFocus(control(focusable[pick(focusable.size())])); },
        [&] { click(ControlRole::BuyOnceButton); },
        [&] { click(ControlRole::AboutButton); },
        [&] {
            // Small inputs keep an automatic run short.
            SetWindowTextW(control(ControlRole::TotalPersonTimesBox), std::to_wstring(pick(30)).c_str());
            SetWindowTextW(control(ControlRole::PersonTimesPerBatchBox), std::to_wstring(pick(30)).c_str());
            click(ControlRole::AutoBuyButton);
        },
        [&] {
            if (GetFocus())
                SendMessageW(GetFocus(), WM_PASTE, 0, 0);
        },
        [&] {
            if (OpenClipboard(nullptr)) {
                EmptyClipboard();
                CloseClipboard();
            }
        },
    };
    const std::wregex spent(L"标签|0|共花-?[0-9]+元");
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        // Number boxes stay short enough that a batch stays quick.
        for (ControlRole box : {ControlRole::TotalPersonTimesBox, ControlRole::PersonTimesPerBatchBox})
            if (GetWindowTextLengthW(control(box)) > 3)
                SetWindowTextW(control(box), L"7");
        actions[pick(actions.size())]();
        ASSERT_TRUE(IsWindow(frame()));
        ASSERT_TRUE(IsWindowEnabled(frame()));
        for (const ControlTemplate& each : mainWindowTemplate().controls)
            ASSERT_TRUE(IsWindow(control(each.role)));
        ASSERT_EQ(textOf(frame()).rfind(L"Zorvane", 0), 0u);
        ASSERT_TRUE(std::regex_match(textOf(control(ControlRole::SpentLabel)), spent))
            << win32::utf8FromWide(textOf(control(ControlRole::SpentLabel)));
        EXPECT_EQ(textOf(control(ControlRole::Log)).find(L'\t'), std::wstring::npos);
    }
    // Every box that came up was dismissed, and each came from a click.
    for (const SeenBox& box : watcher.boxes())
        EXPECT_EQ(box.title, L"信息：");
}

} // namespace
} // namespace zorvane::testing
