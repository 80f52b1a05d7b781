/*
 * Switches the pointer between busy and normal by calling showBusy and showNormal on the page's
 * JavaScript object, which does the actual drawing.
 */
#pragma once

#include "window_model/busy_pointer.h"

#include <emscripten/val.h>

namespace zorvane::web {

class PageBusyPointer final : public BusyPointer {
public:
    explicit PageBusyPointer(emscripten::val page)
        : page_(std::move(page))
    {
    }

    void showBusy() override { page_.call<void>("showBusy"); }
    void showNormal() override { page_.call<void>("showNormal"); }

private:
    emscripten::val page_;
};

} // namespace zorvane::web
