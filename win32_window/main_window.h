#pragma once

#include "window_template.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string_view>

namespace zorvane::win32 {

inline constexpr wchar_t kMainWindowClass[] = L"ZorvaneMainWindow";

// The program's window and its nine controls, made from the template by buildMainWindow.
// It owns the fonts and brushes of its controls; the controls themselves die with the window.
class MainWindow {
public:
    // Called with the index of a clicked push button in the template's creation order.
    using ClickHandler = std::function<void(std::size_t control)>;

    MainWindow(const WindowTemplate& windowTemplate, ClickHandler onClick);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window_; }
    HWND control(std::size_t index) const { return controls_[index]; }
    // nullptr when the template has no control of that name or it was not built.
    HWND control(std::string_view name) const;
    const WindowTemplate& windowTemplate() const { return template_; }

    // Applies the window-level keys (Tab, Shift+Tab, Esc, Enter) to a key message of the thread;
    // true when the window consumed it.
    bool preTranslateKey(const MSG& message);

private:
    friend class MainWindowBuilder;
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT controlColours(HDC dc, HWND control);
    HBRUSH brushFor(TemplateColour colour);
    void restoreFocus();
    void moveFocus(bool forward);
    std::ptrdiff_t indexOf(HWND control) const;

    const WindowTemplate& template_;
    ClickHandler onClick_;
    HWND window_ = nullptr;
    std::array<HWND, kControlCount> controls_{};
    std::array<HFONT, kControlCount> ownFonts_{};
    std::map<TemplateColour, HBRUSH> brushes_;
    HWND lastFocus_ = nullptr;
};

} // namespace zorvane::win32
