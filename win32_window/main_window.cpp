/*
 * Answers the frame's messages, colours the controls, looks after the keyboard focus and
 * interprets keys before they are dispatched. Clicks leave through the click handler as roles;
 * keys come in through preTranslateKey, which the message loops call ahead of TranslateMessage. A
 * control's index in controls_ is also its index in the template's controls, and colours, focus
 * order and key rules rest on that pairing. Keys still in the queue and keys being handled are
 * both judged by keyActionOf, so the two cannot disagree on the rules.
 */
#include "win32_window/main_window.h"

#include "win32_window/command_ids.h"

namespace zorvane::win32_simulator {
namespace {

// The template holds colours as 0xRRGGBB while a COLORREF has red in the low byte: 0xFF8000
// becomes RGB(255, 128, 0), which is 0x000080FF. The face colour is looked up at each call, so it
// follows the system's current setting.
COLORREF colourRef(TemplateColour colour)
{
    if (colour == kSystemFaceColour)
        return GetSysColor(COLOR_BTNFACE);
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

bool keyDown(int key)
{
    // The high bit means held down; the low bit is the toggle state and must not count.
    return (GetKeyState(key) & 0x8000) != 0;
}

WindowKey windowKeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB: return WindowKey::Tab;
    case VK_ESCAPE: return WindowKey::Escape;
    case VK_RETURN: return WindowKey::Enter;
    case VK_LEFT: return WindowKey::Left;
    case VK_RIGHT: return WindowKey::Right;
    case VK_UP: return WindowKey::Up;
    case VK_DOWN: return WindowKey::Down;
    default: return WindowKey::Other;
    }
}

KeyModifiers heldModifiers()
{
    return {.control = keyDown(VK_CONTROL), .shift = keyDown(VK_SHIFT), .alt = keyDown(VK_MENU)};
}

} // namespace

MainWindow::MainWindow(const WindowTemplate& windowTemplate, ClickHandler onClick)
    : template_(windowTemplate)
    , onClick_(std::move(onClick))
{
}

MainWindow::~MainWindow()
{
    // The user may already have closed the window. Destroying it here, before the members go,
    // means the controls are gone before their fonts and brushes are deleted.
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // BN_CLICKED is 0, a code that menu commands carry too, so the ID lookup decides whether
        // one of the controls sent it. An unknown ID is consumed without a call.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const std::optional<ControlRole> role = roleWithCommandId(LOWORD(wParam)))
                onClick_(*role);
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return controlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
        // GetFocus still names the control at this point of a deactivation. Returning 0 in both
        // cases keeps DefWindowProcW from putting the focus on the frame itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (indexOf(focus) >= 0)
                lastFocus_ = focus;
        } else {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS: restoreFocus(); return 0;
    case WM_CLOSE: DestroyWindow(window_); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_QUERYENDSESSION: return TRUE;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::forgetWindow()
{
    // Drops the handles only; the fonts and brushes stay until the object is destroyed. Afterwards
    // control() gives nullptr and isOwn() false.
    window_ = nullptr;
    controls_.fill(nullptr);
    lastFocus_ = nullptr;
}

LRESULT MainWindow::controlColours(HDC dc, HWND control)
{
    const std::ptrdiff_t index = indexOf(control);
    if (index < 0)
        return DefWindowProcW(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const ControlTemplate& controlTemplate = template_.controls[static_cast<std::size_t>(index)];
    SetTextColor(dc, colourRef(controlTemplate.textColour));
    SetBkColor(dc, colourRef(controlTemplate.backgroundColour));
    return reinterpret_cast<LRESULT>(brushFor(controlTemplate.backgroundColour));
}

HBRUSH MainWindow::brushFor(TemplateColour colour)
{
    if (colour == kSystemFaceColour)
        return GetSysColorBrush(COLOR_BTNFACE);
    // One brush per colour is made on first use and kept, because the system does not delete a
    // brush returned from a colour message; a new one for each paint would leak.
    auto [place, added] = brushes_.try_emplace(colour);
    if (added)
        place->second = win32::GdiObject<HBRUSH>(CreateSolidBrush(colourRef(colour)));
    return place->second;
}

HWND MainWindow::control(ControlRole role) const
{
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (template_.controls[i].role == role)
            return controls_[i];
    return nullptr;
}

std::ptrdiff_t MainWindow::indexOf(HWND control) const
{
    // Slots of controls not yet built are null, so a null argument would otherwise match one of
    // them.
    if (!control)
        return -1;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void MainWindow::restoreFocus()
{
    // A control hidden or disabled in the meantime is passed over for the first usable tab stop in
    // template order. If there is none, the focus stays where it is.
    if (lastFocus_ && IsWindowVisible(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        SetFocus(lastFocus_);
        return;
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (template_.controls[i].tabStop && IsWindowVisible(controls_[i]) && IsWindowEnabled(controls_[i])) {
            SetFocus(controls_[i]);
            return;
        }
    }
}

void MainWindow::moveFocus(bool forward)
{
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(controls_.size());
    std::ptrdiff_t index = indexOf(GetFocus());
    // With the focus on no control, the start is chosen so that the first step lands on an end:
    // among nine controls, 8 + 1 wraps to 0 going forward, and 0 - 1 wraps to 8 going back.
    if (index < 0)
        index = forward ? count - 1 : 0;
    // The remainder of a negative number is negative in C++, hence the added count: (-1 % 9 + 9) %
    // 9 is 8. The loop stops after one full round, so it ends even when no control can take the
    // focus.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::size_t candidate =
            static_cast<std::size_t>(((index + (forward ? step : -step)) % count + count) % count);
        HWND control = controls_[candidate];
        if (template_.controls[candidate].tabStop && IsWindowVisible(control) && IsWindowEnabled(control)) {
            SetFocus(control);
            return;
        }
    }
}

bool MainWindow::isOwn(HWND window) const
{
    return window_ && (window == window_ || IsChild(window_, window));
}

WindowKeyAction MainWindow::keyActionOf(const MSG& message) const
{
    if (message.message != WM_KEYDOWN || !isOwn(message.hwnd) || !IsWindowEnabled(message.hwnd))
        return WindowKeyAction::PassOn;
    const std::ptrdiff_t index = indexOf(message.hwnd);
    const ControlTemplate* focused =
        index >= 0 ? &template_.controls[static_cast<std::size_t>(index)] : nullptr;
    const FocusedControl focus{.claimsEnter = focused && focused->multiLine,
                               .isPushButton = focused && focused->kind == ControlKind::PushButton};
    return windowKeyAction(windowKeyOf(message.wParam), heldModifiers(), focus);
}

bool MainWindow::preTranslateKey(const MSG& message)
{
    switch (keyActionOf(message)) {
    case WindowKeyAction::PassOn: return false;
    case WindowKeyAction::FocusNext: moveFocus(true); return true;
    case WindowKeyAction::FocusPrevious: moveFocus(false); return true;
    // Sent, not posted, so WM_CLOSE has been handled by the time this returns.
    case WindowKeyAction::Close: SendMessageW(window_, WM_CLOSE, 0, 0); return true;
    case WindowKeyAction::Swallow: return true;
    }
    return false;
}

QueuedInput MainWindow::queuedInputOf(const MSG& message) const
{
    switch (message.message) {
    case WM_CLOSE: return message.hwnd == window_ ? QueuedInput::CloseRequest : QueuedInput::Other;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF063
        // still counts as SC_CLOSE, 0xF060.
        return message.hwnd == window_ && (message.wParam & 0xFFF0) == SC_CLOSE ? QueuedInput::CloseRequest
                                                                                : QueuedInput::Other;
    case WM_NCLBUTTONDOWN:
        return message.hwnd == window_ && message.wParam == HTCLOSE ? QueuedInput::CloseRequest
                                                                    : QueuedInput::UserInput;
    case WM_SYSKEYDOWN:
        // Alt+F4 is the system's, which closes the top-level window of whatever has the focus.
        return message.wParam == VK_F4 && (HIWORD(message.lParam) & KF_ALTDOWN) && isOwn(message.hwnd)
                   ? QueuedInput::CloseRequest
                   : QueuedInput::UserInput;
    case WM_KEYDOWN: return queuedKeyPress(keyActionOf(message));
    default: return QueuedInput::UserInput;
    }
}

} // namespace zorvane::win32_simulator
