/*
 * Watches for message boxes while a test runs, records what each one shows and dismisses it by
 * posting OK. A thread timer drives the work: its callback finds the watcher through a
 * thread-local pointer, scans the top-level windows and handles the boxes not pressed before. The
 * timer needs the creating thread to dispatch messages, which a modal box's own loop does for
 * boxes of that thread, and waitForBoxes does while a test waits.
 */
#include "tests/win32_window/box_watcher.h"

#include <algorithm>

namespace zorvane::testing {
namespace {

// A timer callback carries no user pointer, so this is how it reaches the object; it holds one
// watcher per thread at a time.
thread_local BoxWatcher* activeWatcher = nullptr;

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool isMessageBox(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return std::wstring_view(className) == L"#32770" && IsWindowVisible(window);
}

// Windows and Wine give the icon control different IDs; both show the icon in an icon static.
bool showsIcon(HWND box)
{
    bool found = false;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM found) -> BOOL {
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)
                && SendMessageW(child, STM_GETICON, 0, 0) != 0)
                *reinterpret_cast<bool*>(found) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

BoxWatcher::BoxWatcher(Options options)
    : options_(std::move(options))
{
    activeWatcher = this;
    timer_ = SetTimer(nullptr, 0, 25, onTimer);
}

BoxWatcher::~BoxWatcher()
{
    KillTimer(nullptr, timer_);
    activeWatcher = nullptr;
}

void CALLBACK BoxWatcher::onTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // KillTimer leaves WM_TIMER messages that are already queued, so a late call may find no
    // watcher.
    if (activeWatcher)
        activeWatcher->look();
}

bool BoxWatcher::isWatched(HWND window) const
{
    DWORD processId = 0;
    const DWORD threadId = GetWindowThreadProcessId(window, &processId);
    // A process id of zero selects the windows of the calling thread instead.
    return options_.processId ? processId == options_.processId : threadId == GetCurrentThreadId();
}

void BoxWatcher::look()
{
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    for (HWND window : found) {
        if (!isMessageBox(window) || !isWatched(window)
            || std::find(pressed_.begin(), pressed_.end(), window) != pressed_.end())
            continue;
        SeenBox seen;
        seen.title = windowText(window);
        if (HWND text = GetDlgItem(window, 0xFFFF))
            seen.text = windowText(text);
        seen.hasIcon = showsIcon(window);
        seen.owner = GetWindow(window, GW_OWNER);
        seen.mainWindowEnabled = options_.mainWindow && IsWindowEnabled(options_.mainWindow);
        boxes_.push_back(seen);
        if (options_.whileShown)
            options_.whileShown(window);
        // The posted press takes effect later, so the box can still be up at the next tick;
        // remembering it keeps it from being recorded again.
        pressed_.push_back(window);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
}

bool BoxWatcher::waitForBoxes(std::size_t count, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (boxes_.size() < count && std::chrono::steady_clock::now() < deadline) {
        // Waits at most 25 ms at a time so that the deadline is checked even when no message
        // comes; dispatching the messages is what runs onTimer and fills boxes_.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 25, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return boxes_.size() >= count;
}

} // namespace zorvane::testing
