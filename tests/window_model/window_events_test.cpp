/*
 * Raises window events as a front end would and checks which handler runs, if any. The fixture
 * joins a recording view, a simulator and a busy pointer, and the view's call list is the shared
 * record that shows what happened and in which order. The closing tests cover the event hold, a
 * counter that keeps events from their handlers while it is raised.
 */
#include "window_model/window_events.h"

#include "tests/support/recording_view.h"
#include "window_model/event_hold.h"
#include "window_model/program_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using testing::RecordingView;

// Records the busy pointer into the view's calls, so its order against the run shows.
class RecordingBusyPointer : public BusyPointer {
public:
    explicit RecordingBusyPointer(RecordingView& view)
        : view_(view)
    {
    }
    void showBusy() override { view_.calls.push_back({"showBusy", {}}); }
    void showNormal() override { view_.calls.push_back({"showNormal", {}}); }

private:
    // Only a reference, so the view has to outlive this object; the fixture declares it first.
    RecordingView& view_;
};

// Members are built in the order they are declared and refer to earlier ones: simulator needs view
// and random, and events needs view, simulator and busyPointer. Moving one above what it uses
// would hand out an object not yet built. GoogleTest makes a new fixture for each test, so calls
// and tallies don't carry over.
class WindowEventsTest : public ::testing::Test {
protected:
    RecordingView view;
    // The source gives 0 for every draw, so each run takes the same course.
    RandomSource random{[] { return std::uint32_t{0}; }};
    Simulator simulator{view, random};
    RecordingBusyPointer busyPointer{view};
    WindowEvents events{EventContext{view, simulator, busyPointer}};

    std::vector<std::string> operations() const
    {
        std::vector<std::string> names;
        for (const RecordingView::Call& call : view.calls)
            names.push_back(call.operation);
        return names;
    }
};

TEST_F(WindowEventsTest, CreatedSetsTheCaption)
{
    events.raiseEvent(kMainWindowSource, WindowEvent::Created);
    EXPECT_EQ(view.calls, (std::vector<RecordingView::Call>{{"setTitle", "Zorvane"}}));
}

TEST_F(WindowEventsTest, AboutButtonShowsTheAboutText)
{
    events.raiseEvent(ControlRole::AboutButton, WindowEvent::Clicked);
    EXPECT_EQ(view.calls, (std::vector<RecordingView::Call>{{"showInfo", std::string(kAboutText)}}));
}

TEST_F(WindowEventsTest, BuyOnceButtonRunsOneBatch)
{
    events.raiseEvent(ControlRole::BuyOnceButton, WindowEvent::Clicked);
    EXPECT_EQ(simulator.tallies().batchCount, 1);
    EXPECT_EQ(view.callsOf("appendLog").size(), 1u);
    EXPECT_TRUE(view.callsOf("showBusy").empty());
}

TEST_F(WindowEventsTest, AutoBuyShowsTheBusyPointerAroundTheRun)
{
    view.personTimesPerBatch = view.totalPersonTimes; // the first batch wins
    events.raiseEvent(ControlRole::AutoBuyButton, WindowEvent::Clicked);
    const std::vector<std::string> seen = operations();
    // ASSERT stops the test here, because front() and back() need a list that isn't empty. Three
    // entries mean that something ran between the two pointer calls.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "showBusy");
    EXPECT_EQ(seen.back(), "showNormal");
    EXPECT_EQ(view.callsOf("showInfo"), (std::vector<RecordingView::Call>{{"showInfo", "中奖了"}}));
}

struct UnboundPair {
    const char* what;
    EventSource source;
    WindowEvent event;
};

void PrintTo(const UnboundPair& pair, std::ostream* out)
{
    *out << pair.what;
}

// Adds WithParamInterface rather than TestWithParam, which would bring in a second testing::Test
// base beside the fixture's.
class UnboundEvents : public WindowEventsTest, public ::testing::WithParamInterface<UnboundPair> {};

TEST_P(UnboundEvents, RunNothing)
{
    events.raiseEvent(GetParam().source, GetParam().event);
    EXPECT_TRUE(view.calls.empty());
}

// In the last two pairs both halves are bound elsewhere: the button to Clicked and the window to
// Created. Only the combination has no handler.
INSTANTIATE_TEST_SUITE_P(
    Pairs, UnboundEvents,
    ::testing::Values(UnboundPair{"SpentLabelClicked", ControlRole::SpentLabel, WindowEvent::Clicked},
                      UnboundPair{"LogClicked", ControlRole::Log, WindowEvent::Clicked},
                      UnboundPair{"ButtonCreated", ControlRole::BuyOnceButton, WindowEvent::Created},
                      UnboundPair{"WindowClicked", kMainWindowSource, WindowEvent::Clicked}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WindowEventsTest, HeldEventsRunNoHandler)
{
    // Lowers the hold again when the test ends, so that later tests start from 0.
    const EventHoldScope hold;
    events.raiseEvent(kMainWindowSource, WindowEvent::Created);
    for (const ControlRoleNames& control : kControlRoles)
        events.raiseEvent(control.role, WindowEvent::Clicked);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(simulator.tallies().batchCount, 0);
}

TEST(EventHold, NeverGoesBelowZeroAndNests)
{
    ASSERT_EQ(eventHold(), 0);
    // If this went to -1, the next scope would only bring the count back to 0 and events would run
    // inside it.
    lowerEventHold();
    EXPECT_EQ(eventHold(), 0);
    {
        const EventHoldScope outer;
        const EventHoldScope inner;
        EXPECT_EQ(eventHold(), 2);
    }
    EXPECT_EQ(eventHold(), 0);
}

} // namespace
} // namespace zorvane
