/*
 * Turns a window event into a call of its handler through a constant table that raiseEvent
 * searches. The handlers work through the references in the context, so the view, simulator and
 * busy pointer must outlive the WindowEvents object.
 */
#include "window_model/window_events.h"

#include "window_model/event_hold.h"
#include "window_model/program_texts.h"

#include <array>
#include <string>

namespace zorvane {
namespace {

struct EventBinding {
    // Empty for the window itself; two empty optionals compare equal, so the search needs no
    // special case.
    EventSource source;
    WindowEvent event;
    void (*handler)(EventContext&);
};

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
    const BusyPointerScope busy(context.busyPointer);
    context.simulator.autoBuy();
}

void onAbout(EventContext& context)
{
    context.view.showInfo(std::string(kAboutText));
}

constexpr std::array kEventTable{
    EventBinding{kMainWindowSource, WindowEvent::Created, onCreated},
    EventBinding{ControlRole::BuyOnceButton, WindowEvent::Clicked, onBuyOnce},
    EventBinding{ControlRole::AutoBuyButton, WindowEvent::Clicked, onAutoBuy},
    EventBinding{ControlRole::AboutButton, WindowEvent::Clicked, onAbout},
};

} // namespace

WindowEvents::WindowEvents(EventContext context)
    : context_(context)
{
}

void WindowEvents::raiseEvent(EventSource source, WindowEvent event)
{
    // An event that arrives during a hold is lost, not queued for later.
    if (eventHold() > 0)
        return;
    // The first match ends the search, so a second entry for the same pair would not run.
    for (const EventBinding& binding : kEventTable)
        if (binding.source == source && binding.event == event)
            return binding.handler(context_);
}

} // namespace zorvane
