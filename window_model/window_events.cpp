#include "window_events.h"

#include "program_texts.h"
#include "busy_cursor.h"
#include "event_hold.h"

#include <QPushButton>

#include <array>
#include <string>

namespace zorvane {
namespace {

void onCreated(EventContext& context)
{
    context.view.setTitle(std::string(kProgramTitle));
}

void onBuyOnce(EventContext& context)
{
    context.simulator.buyOnce();
}

void onAutoBuy(EventContext& context)
{
    // The run holds the window until a batch wins; the win box ends the busy pointer early.
    const BusyCursor busy;
    context.simulator.autoBuy();
}

void onAbout(EventContext& context)
{
    context.view.showInfo(std::string(kAboutText));
}

constexpr std::array kEventTable{
    EventBinding{kMainWindowSource, WindowEvent::Created, onCreated},
    EventBinding{"按钮1", WindowEvent::Clicked, onBuyOnce},
    EventBinding{"按钮2", WindowEvent::Clicked, onAutoBuy},
    EventBinding{"按钮3", WindowEvent::Clicked, onAbout},
};

} // namespace

std::span<const EventBinding> eventTable()
{
    return kEventTable;
}

WindowEvents::WindowEvents(MainWindow& window, BatchView& view, Simulator& simulator)
    : context_{view, simulator}
{
    bindControls(window);
}

void WindowEvents::bindControls(MainWindow& window)
{
    for (const EventBinding& binding : kEventTable) {
        if (binding.event != WindowEvent::Clicked)
            continue;
        if (auto* button = window.controlAs<QPushButton>(binding.source)) {
            const std::string_view source = binding.source;
            QObject::connect(button, &QPushButton::clicked, &window,
                             [this, source] { raiseEvent(source, WindowEvent::Clicked); });
        }
    }
}

void WindowEvents::raiseEvent(std::string_view source, WindowEvent event)
{
    if (eventHold() > 0)
        return;
    for (const EventBinding& binding : kEventTable)
        if (binding.source == source && binding.event == event)
            return binding.handler(context_);
}

} // namespace zorvane
