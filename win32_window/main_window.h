#pragma once

#include "win32_common/gdi_objects.h"
#include "win32_common/owner_window_procedure.h"
#include "window_model/control_role.h"
#include "window_model/queued_input_sweep.h"
#include "window_model/window_keys.h"
#include "window_model/window_template.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>

namespace zorvane::win32_simulator {

inline constexpr wchar_t kMainWindowClass[] = L"ZorvaneMainWindow";

// The program's window and its nine controls, made from the template by buildMainWindow.
// It owns the fonts and brushes of its controls; the controls themselves die with the window.
class MainWindow {
public:
    // Called with the role of a push button that reports a click.
    using ClickHandler = std::function<void(ControlRole button)>;

    MainWindow(const WindowTemplate& windowTemplate, ClickHandler onClick);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window_; }
    // nullptr when the control was not built.
    HWND control(ControlRole role) const;
    const WindowTemplate& windowTemplate() const { return template_; }

    // Applies the window-level keys (Tab, Shift+Tab, Esc, Enter, the arrows on a button) to a
    // key message of the thread before the focused control sees it; true when the window
    // consumed it.
    bool preTranslateKey(const MSG& message);

    // What a message that waited while a handler held the window is, for the sweep before a box.
    QueuedInput queuedInputOf(const MSG& message) const;

private:
    friend class MainWindowBuilder;
    friend LRESULT CALLBACK win32::ownerWindowProcedure<MainWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void forgetWindow();
    bool isOwn(HWND window) const;
    WindowKeyAction keyActionOf(const MSG& message) const;
    LRESULT controlColours(HDC dc, HWND control);
    HBRUSH brushFor(TemplateColour colour);
    void restoreFocus();
    void moveFocus(bool forward);
    std::ptrdiff_t indexOf(HWND control) const;

    const WindowTemplate& template_;
    ClickHandler onClick_;
    HWND window_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    std::array<win32::GdiObject<HFONT>, kControlCount> ownFonts_;
    // The system's face brush is the system's own, and is not kept here.
    std::map<TemplateColour, win32::GdiObject<HBRUSH>> brushes_;
    HWND lastFocus_ = nullptr;
};

} // namespace zorvane::win32_simulator
