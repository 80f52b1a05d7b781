#include "win32_window/queued_input.h"

#include <array>

namespace zorvane::win32_simulator {
namespace {

struct MessageRange {
    UINT first;
    UINT last;
};

// A click on the frame, the close button's among them, comes as a non-client mouse message; a
// close request from another program as WM_CLOSE or as the system menu's command.
constexpr std::array kSweptMessages{
    MessageRange{WM_KEYFIRST, WM_KEYLAST},
    MessageRange{WM_MOUSEFIRST, WM_MOUSELAST},
    MessageRange{WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK},
    MessageRange{WM_CLOSE, WM_CLOSE},
    MessageRange{WM_SYSCOMMAND, WM_SYSCOMMAND},
};

} // namespace

void sweepQueuedInput(const MainWindow& window, QueuedInputSweep& sweep)
{
    MSG message;
    for (const MessageRange& range : kSweptMessages)
        while (PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE))
            if (sweep.passesOn(window.queuedInputOf(message)))
                DispatchMessageW(&message);
}

} // namespace zorvane::win32_simulator
