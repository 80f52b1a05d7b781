/*
 * Opens a real odds window for each test and operates it from the test's own thread. No message
 * loop runs in the background, so the window only handles posted messages while a helper pumps
 * them; the click, text and typing helpers therefore pump before they return. A test that waits
 * for a run must keep pumping too, which the timed helpers do.
 */
#pragma once

#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/odds_window.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <chrono>
#include <string>
#include <string_view>

namespace zorvane::testing {

// The extra character makes room for the terminator that GetWindowTextW writes; resizing to the
// returned length drops it again.
inline std::string textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return win32::utf8FromWide(text);
}

// The odds window as the program shows it, driven through window messages.
class OddsWindowFixture : public ::testing::Test {
protected:
    // COM is set up on this thread before the window is created and released only after it has
    // closed.
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(window_.create(GetModuleHandleW(nullptr), win32::systemDpi()));
        window_.show(SW_SHOWNORMAL);
        handleMessages();
    }

    void TearDown() override
    {
        // Sending returns once the close has been handled. The pump afterwards also removes a
        // posted WM_QUIT, which would otherwise stay in the thread's queue for the next test.
        SendMessageW(window_.handle(), WM_CLOSE, 0, 0);
        handleMessages();
        CoUninitialize();
    }

    // The window's own loop would quit once it is closed; here the next test goes on.
    void handleMessages()
    {
        MSG message;
        // PeekMessageW returns at once when the queue is empty, so this drains what is pending and
        // never blocks.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // Pumps for at least the given time, so a run can go on and post its progress meanwhile.
    void handleMessagesFor(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            handleMessages();
            Sleep(10);
        }
    }

    // True once the run has ended within the time.
    bool waitForTheEnd(std::chrono::seconds limit = std::chrono::seconds(120))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (window_.running() && std::chrono::steady_clock::now() < end) {
            handleMessages();
            Sleep(10);
        }
        // Handles what was posted while the run was ending, so the controls show the final state.
        // The result is read afterwards and so counts a run that ended at the last moment.
        handleMessages();
        return !window_.running();
    }

    void click(win32_odds::OddsControl button)
    {
        // BM_CLICK is sent, so the button's handler has finished before the pump deals with
        // whatever it posted.
        SendMessageW(window_.control(button), BM_CLICK, 0, 0);
        handleMessages();
    }

    void setBox(std::size_t field, std::string_view text)
    {
        // The converted string is a temporary that lives until SendMessageW returns, which is long
        // enough because the call is synchronous.
        SendMessageW(window_.box(field), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(win32::wideFromUtf8(text).c_str()));
        handleMessages();
    }

    // Characters as typed at the end of a box: each reaches it as WM_CHAR.
    void typeInto(std::size_t field, std::wstring_view characters)
    {
        SetFocus(window_.box(field));
        const auto end = static_cast<WPARAM>(GetWindowTextLengthW(window_.box(field)));
        // An empty selection at the text's length puts the caret at the end, so the characters are
        // appended.
        SendMessageW(window_.box(field), EM_SETSEL, end, static_cast<LPARAM>(end));
        for (wchar_t character : characters) {
            // Posted rather than sent, so each character passes through the message loop as a
            // typed one does.
            PostMessageW(window_.box(field), WM_CHAR, character, 1);
            handleMessages();
        }
    }

    // The texts come in the order of kOddsFormFields, so an index from fieldNamed fits here as
    // well.
    std::array<std::string, kOddsFormFields.size()> boxTexts() const
    {
        std::array<std::string, kOddsFormFields.size()> texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = textOf(window_.box(i));
        return texts;
    }

    std::string shown(win32_odds::OddsControl control) const { return textOf(window_.control(control)); }

    // GoogleTest builds a new fixture for each test, so each one starts with a window that has run
    // nothing.
    win32_odds::OddsWindow window_;
};

// The field with this role in kOddsFormFields.
inline std::size_t fieldNamed(std::string_view role)
{
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i)
        if (kOddsFormFields[i].role == role)
            return i;
    // Fatal assertions need a function returning void, so this records a failure and goes on with
    // the first field.
    ADD_FAILURE() << "no field " << role;
    return 0;
}

} // namespace zorvane::testing
