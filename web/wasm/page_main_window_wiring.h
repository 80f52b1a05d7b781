#pragma once

#include "web/wasm/page_busy_pointer.h"
#include "web/wasm/page_main_window_view.h"
#include "window_model/simulator_window_session.h"
#include "window_model/window_events.h"

#include <emscripten/val.h>

namespace zorvane::web {

// The simulator window of one page. The page's object shows what the handlers show, and may give
// the millisecond clock as now(); without it the draws read Date.now(). Events reach the window's
// event table by the controls' role keys.
class PageMainWindowWiring {
public:
    explicit PageMainWindowWiring(emscripten::val page);
    PageMainWindowWiring(const PageMainWindowWiring&) = delete;
    PageMainWindowWiring& operator=(const PageMainWindowWiring&) = delete;

    void created();
    // False when the key is no control's.
    bool clicked(const std::string& key);

private:
    // Every handler starts here.
    void raiseEvent(EventSource source, WindowEvent event);

    PageMainWindowView view_;
    PageBusyPointer busyPointer_;
    SimulatorWindowSession simulation_;
};

} // namespace zorvane::web
