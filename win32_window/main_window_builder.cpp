/*
 * Turns the template into live windows: each control's kind picks its window class and styles, its
 * rectangle is scaled, and the new handle goes into controls_ at the template's index, where
 * MainWindow expects it. Both window classes are registered before anything is created from them.
 * Font, final height and edit box settings follow while the frame is still hidden. The first
 * window that cannot be created ends the build with false.
 */
#include "win32_window/main_window_builder.h"

#include "win32_common/dpi_scaling.h"
#include "win32_common/font_metrics.h"
#include "win32_common/program_window_class.h"
#include "win32_common/wide_text.h"
#include "win32_window/centred_edit_line.h"
#include "win32_window/command_ids.h"
#include "win32_window/painted_label.h"
#include "win32_window/template_fonts.h"
#include "win32_window/typed_character_filter.h"
#include "window_model/window_placement.h"

#include <algorithm>
#include <array>

namespace zorvane::win32_simulator {
namespace {

struct NativeControl {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

NativeControl editBox(const ControlTemplate& control)
{
    DWORD style = ES_LEFT;
    // On a multi-line box ES_AUTOHSCROLL turns word wrap off, so there it is added below only when
    // wrapsLines is false. A single-line box gets it at once, so that typing can run past its
    // width.
    style |= control.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
    if (control.verticalScrollBar)
        style |= WS_VSCROLL;
    if (control.multiLine && !control.wrapsLines)
        style |= ES_AUTOHSCROLL;
    return {L"EDIT", style, control.sunkenBorder ? DWORD{WS_EX_CLIENTEDGE} : 0};
}

NativeControl label(const ControlTemplate&)
{
    return {kPaintedLabelClass, 0, 0};
}

NativeControl pushButton(const ControlTemplate&)
{
    return {L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0};
}

struct ControlFactory {
    ControlKind kind;
    NativeControl (*make)(const ControlTemplate&);
};

constexpr std::array kFactories{
    ControlFactory{ControlKind::EditBox, editBox},
    ControlFactory{ControlKind::Label, label},
    ControlFactory{ControlKind::PushButton, pushButton},
};

NativeControl nativeControlFor(const ControlTemplate& control)
{
    for (const ControlFactory& factory : kFactories)
        if (factory.kind == control.kind)
            return factory.make(control);
    // A kind without a factory gets a null class name; CreateWindowExW then fails and build
    // returns false.
    return {nullptr, 0, 0};
}

// A single-line box is at least one line of its font plus its border high.
int heightFor(HWND control, HFONT font, const ControlTemplate& controlTemplate)
{
    // With a line height of 20 and an edge of 2 the least height is 24: a template height of 22
    // grows to 24, while 30 stays. Labels, buttons and multi-line boxes keep the template's
    // height.
    if (controlTemplate.kind != ControlKind::EditBox || controlTemplate.multiLine)
        return controlTemplate.height;
    return std::max(controlTemplate.height,
                    win32::lineHeight(control, font) + 2 * GetSystemMetrics(SM_CYEDGE));
}

DWORD windowStyle(const WindowRecord& record)
{
    // There is no sizing border, so the user cannot drag the frame to another size, and WS_VISIBLE
    // is left out so that the window stays hidden during the build. The minimise and maximise
    // boxes appear only together with WS_SYSMENU.
    DWORD style = WS_OVERLAPPED | WS_CAPTION;
    if (record.systemMenu)
        style |= WS_SYSMENU;
    if (record.minimiseButton)
        style |= WS_MINIMIZEBOX;
    if (record.maximiseButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

ControlTemplate scaledControl(ControlTemplate control, int dpi)
{
    // The parameter is a copy, so the template keeps its 96 dpi values. At 144 dpi a left of 20
    // becomes 30.
    for (int* pixels : {&control.left, &control.top, &control.width, &control.height})
        *pixels = win32::scaledForDpi(*pixels, dpi);
    return control;
}

} // namespace

bool MainWindowBuilder::build(MainWindow& window, HINSTANCE instance, int dpi)
{
    win32::registerProgramWindowClass(instance, win32::ownerWindowProcedure<MainWindow>, kMainWindowClass);
    registerPaintedLabelClass(instance);

    const WindowRecord& record = window.template_.window;
    const int outerWidth = win32::scaledForDpi(record.outerWidth, dpi);
    const int outerHeight = win32::scaledForDpi(record.outerHeight, dpi);
    const auto [left, top] = centredFramePosition(
        {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, {outerWidth, outerHeight});
    const DWORD extendedStyle = record.alwaysOnTop ? DWORD{WS_EX_TOPMOST} : 0;
    HWND frame = CreateWindowExW(extendedStyle, kMainWindowClass, win32::wideFromUtf8(record.title).c_str(),
                                 windowStyle(record), left, top, outerWidth, outerHeight, nullptr, nullptr,
                                 instance, &window);
    if (!frame)
        return false;
    RECT placed{};
    GetWindowRect(frame, &placed);
    // The system can adjust the requested size while it creates a captioned window, so the result
    // is measured and the wanted size is asked for once more if it differs.
    if (placed.right - placed.left != outerWidth || placed.bottom - placed.top != outerHeight)
        SetWindowPos(frame, nullptr, left, top, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);

    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlTemplate controlTemplate = scaledControl(window.template_.controls[i], dpi);
        const NativeControl native = nativeControlFor(controlTemplate);
        DWORD style = WS_CHILD | native.style;
        if (controlTemplate.visible)
            style |= WS_VISIBLE;
        if (!controlTemplate.enabled)
            style |= WS_DISABLED;
        // MainWindow::moveFocus walks the template's tabStop flag, not this style, so the two have
        // to agree.
        if (controlTemplate.tabStop)
            style |= WS_TABSTOP;
        // For a child window the menu parameter carries its ID, which WM_COMMAND reports later and
        // roleWithCommandId maps back to the role.
        HWND control = CreateWindowExW(
            native.extendedStyle, native.windowClass,
            win32::wideFromUtf8(controlTemplate.initialText).c_str(), style, controlTemplate.left,
            controlTemplate.top, controlTemplate.width, controlTemplate.height, frame,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(commandIdOf(controlTemplate.role))), instance,
            nullptr);
        if (!control)
            return false;
        window.controls_[i] = control;

        // WM_SETFONT does not hand over ownership, so a font made for this control is kept in
        // ownFonts_ for as long as the control may draw with it. If the font cannot be made, the
        // default one stays in use.
        HFONT font = defaultUiFont();
        if (controlTemplate.font) {
            window.ownFonts_[i] = win32::GdiObject<HFONT>(createTemplateFont(*controlTemplate.font, dpi));
            if (window.ownFonts_[i])
                font = window.ownFonts_[i];
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const int height = heightFor(control, font, controlTemplate);
        if (height != controlTemplate.height)
            SetWindowPos(control, nullptr, 0, 0, controlTemplate.width, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

        if (controlTemplate.kind == ControlKind::EditBox) {
            // A limit of 0 stands for the largest text an edit control allows, in place of its
            // smaller default.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            SendMessageW(control, EM_SETSEL, 0, 0);
            SendMessageW(control, EM_SCROLLCARET, 0, 0);
            if (controlTemplate.integerInput)
                filterTypedCharacters(control);
            if (!controlTemplate.multiLine)
                centreTextLineVertically(control);
        }
    }
    // Each control goes on top of those made before it.
    for (HWND control : window.controls_)
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return true;
}

} // namespace zorvane::win32_simulator
