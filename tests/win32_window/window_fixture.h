#pragma once

#include "simulation/random_source.h"
#include "tests/support/scripted_clock.h"
#include "win32_common/wide_text.h"
#include "win32_window/main_window_wiring.h"
#include "window_model/window_template.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace zorvane::testing {

inline std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::wstring wide(std::string_view utf8)
{
    return win32::wideFromUtf8(utf8);
}

// Texts far longer than anyone types: the full sizes on Windows. Under Wine the edit control's
// work grows with the square of a line's length or worse (a 16000-character line in the log
// took 104 s, 4000 characters 2 s), so there they are cut to what runs in seconds.
inline std::size_t longTextLength(std::size_t onWindows, std::size_t underWine)
{
    const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine ? underWine : onWindows;
}

// The program's window, built and shown as start-up does, with a clock the test scripts.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        wiring_ = std::make_unique<win32_simulator::MainWindowWiring>(mainWindowTemplate(), clock_.clock());
        wiring_->show();
        handleMessages();
    }

    void TearDown() override
    {
        wiring_.reset();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            if (message.message != WM_QUIT)
                DispatchMessageW(&message);
    }

    win32_simulator::MainWindow& window() { return wiring_->window(); }
    HWND frame() { return wiring_->window().handle(); }
    HWND control(ControlRole role) { return wiring_->window().control(role); }

    void handleMessages() { win32_simulator::handleWaitingMessages(wiring_->window()); }

    // A key as the keyboard sends it to the focused control, with the modifiers held meanwhile;
    // the window's own loop handles it.
    void pressKey(UINT key, std::initializer_list<UINT> modifiers = {})
    {
        BYTE state[256] = {};
        GetKeyboardState(state);
        BYTE held[256];
        std::copy(std::begin(state), std::end(state), held);
        for (UINT modifier : modifiers)
            held[modifier] = 0x80;
        SetKeyboardState(held);
        HWND target = GetFocus() ? GetFocus() : frame();
        const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
        PostMessageW(target, WM_KEYDOWN, key, 1 | static_cast<LPARAM>(scan) << 16);
        handleMessages();
        PostMessageW(target, WM_KEYUP, key, 1 | static_cast<LPARAM>(scan) << 16 | 0xC0000000);
        handleMessages();
        SetKeyboardState(state);
    }

    // Characters as typed: each reaches the focused control as WM_CHAR.
    void type(std::wstring_view characters)
    {
        for (wchar_t character : characters) {
            PostMessageW(GetFocus(), WM_CHAR, character, 1);
            handleMessages();
        }
    }

    void click(ControlRole button)
    {
        SendMessageW(control(button), BM_CLICK, 0, 0);
        handleMessages();
    }

    ScriptedClock clock_{1000, 1};
    std::unique_ptr<win32_simulator::MainWindowWiring> wiring_;
};

} // namespace zorvane::testing
