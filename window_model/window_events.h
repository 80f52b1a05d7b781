#pragma once

#include "batch_view.h"
#include "main_window.h"
#include "simulator.h"

#include <span>
#include <string_view>

namespace zorvane {

enum class WindowEvent { Created, Clicked };

// The source name of the window's own events; controls go by their template names.
inline constexpr std::string_view kMainWindowSource = "MainWindow";

struct EventContext {
    BatchView& view;
    Simulator& simulator;
};

struct EventBinding {
    std::string_view source;
    WindowEvent event;
    void (*handler)(EventContext&);
};

// Every (source, event) pair that has a handler; nothing else is delivered anywhere.
std::span<const EventBinding> eventTable();

class WindowEvents {
public:
    WindowEvents(MainWindow& window, BatchView& view, Simulator& simulator);
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    // Runs the pair's handler at once, unless it has none or events are held.
    void raiseEvent(std::string_view source, WindowEvent event);

private:
    void bindControls(MainWindow& window);

    EventContext context_;
};

} // namespace zorvane
