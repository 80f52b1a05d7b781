#include "web/wasm/page_main_window_wiring.h"

#include "web/wasm/page_role_keys.h"

#include <emscripten/html5.h>

#include <cstdint>

namespace zorvane::web {
namespace {

// Whole milliseconds, wrapping at 2^32; the page's clocks never read below 0.
std::uint32_t clockValue(double milliseconds)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(milliseconds));
}

// The draws reseed before every purchase. Date.now() read directly costs tens of nanoseconds; a
// call through the page's object costs about a microsecond, so the page's own now() is only for
// a page that sets the clock, as the tests do.
MillisecondClock pageClock(emscripten::val page)
{
    if (page["now"].isUndefined())
        return [] { return clockValue(emscripten_date_now()); };
    return [page = std::move(page)] { return clockValue(page.call<double>("now")); };
}

} // namespace

PageMainWindowWiring::PageMainWindowWiring(emscripten::val page)
    : view_(page)
    , busyPointer_(page)
    , simulation_(view_, busyPointer_, pageClock(page))
{
}

void PageMainWindowWiring::created()
{
    raiseEvent(kMainWindowSource, WindowEvent::Created);
}

bool PageMainWindowWiring::clicked(const std::string& key)
{
    const auto role = roleWithKey(key);
    if (role)
        raiseEvent(*role, WindowEvent::Clicked);
    return role.has_value();
}

void PageMainWindowWiring::raiseEvent(EventSource source, WindowEvent event)
{
    view_.handlerStarts();
    simulation_.events().raiseEvent(source, event);
}

} // namespace zorvane::web
