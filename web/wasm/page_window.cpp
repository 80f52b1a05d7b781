/*
 * Runs the main window on a page object: creation and clicks become window events, a click finding
 * its control's role by template name first.
 */
#include "web/wasm/page_window.h"

#include "window_model/control_role.h"

#include <cmath>
#include <cstdint>

namespace zorvane::web {
namespace {

MillisecondClock pageClock(emscripten::val page)
{
    return [page = std::move(page)] {
        const double milliseconds = std::floor(page.call<double>("now"));
        // The remainder is taken while the value is still a double, since converting one too large
        // for the integer is undefined; the count therefore wraps to 0 after 2^32 milliseconds,
        // about 49.7 days.
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::fmod(milliseconds, 4294967296.0)));
    };
}

} // namespace

PageWindow::PageWindow(emscripten::val page)
    : view_(page)
    , busyPointer_(page)
    , random_(pageClock(page))
    , simulator_(view_, random_)
    , events_({.view = view_, .simulator = simulator_, .busyPointer = busyPointer_})
{
}

void PageWindow::created()
{
    events_.raiseEvent(kMainWindowSource, WindowEvent::Created);
}

bool PageWindow::clicked(const std::string& templateName)
{
    for (const ControlRoleNames& names : kControlRoles) {
        if (names.templateName == templateName) {
            events_.raiseEvent(names.role, WindowEvent::Clicked);
            return true;
        }
    }
    // An unknown name raises no event.
    return false;
}

} // namespace zorvane::web
