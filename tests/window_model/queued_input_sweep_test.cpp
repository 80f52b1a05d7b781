/*
 * Checks how input that has queued up is sorted: what passes on, what is dropped and whether a
 * close request is remembered. Each case runs its whole queue through one fresh sweep, because the
 * close flag is kept across the calls and read after the last. A second test covers the step
 * before, where the action of a key press decides its kind of input.
 */
#include "window_model/queued_input_sweep.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

struct SweepCase {
    const char* what;
    std::vector<QueuedInput> waiting;
    // One answer for each entry of waiting, in the same order.
    std::vector<bool> passedOn;
    bool closeAsked;
};

void PrintTo(const SweepCase& sweepCase, std::ostream* out)
{
    *out << sweepCase.what;
}

class QueuedInputSweepTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(QueuedInputSweepTest, DropsInputAndRemembersACloseRequest)
{
    QueuedInputSweep sweep;
    std::vector<bool> passedOn;
    for (QueuedInput input : GetParam().waiting)
        passedOn.push_back(sweep.passesOn(input));
    EXPECT_EQ(passedOn, GetParam().passedOn);
    EXPECT_EQ(sweep.closeAsked(), GetParam().closeAsked);
}

// In the last case the close request is second of four: it is dropped itself, yet closeAsked stays
// true through the two entries after it.
INSTANTIATE_TEST_SUITE_P(
    Queues, QueuedInputSweepTest,
    ::testing::Values(
        SweepCase{"NothingWaits", {}, {}, false},
        SweepCase{
            "UserInputIsDropped", {QueuedInput::UserInput, QueuedInput::UserInput}, {false, false}, false},
        SweepCase{"TheWindowSystemsOwnEventsPass", {QueuedInput::Other}, {true}, false},
        SweepCase{"ACloseRequestIsDroppedAndRemembered", {QueuedInput::CloseRequest}, {false}, true},
        SweepCase{
            "ACloseRequestAmongOtherInput",
            {QueuedInput::UserInput, QueuedInput::CloseRequest, QueuedInput::Other, QueuedInput::UserInput},
            {false, false, true, false},
            true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(QueuedKeyPress, OnlyAKeyTheWindowClosesOnIsACloseRequest)
{
    struct Case {
        WindowKeyAction action;
        QueuedInput input;
    };
    // Keys that move the focus or are swallowed count as user input too, so a sweep drops them.
    for (const Case& c : {Case{WindowKeyAction::Close, QueuedInput::CloseRequest},
                          Case{WindowKeyAction::PassOn, QueuedInput::UserInput},
                          Case{WindowKeyAction::FocusNext, QueuedInput::UserInput},
                          Case{WindowKeyAction::FocusPrevious, QueuedInput::UserInput},
                          Case{WindowKeyAction::Swallow, QueuedInput::UserInput}}) {
        SCOPED_TRACE(static_cast<int>(c.action));
        EXPECT_EQ(queuedKeyPress(c.action), c.input);
    }
}

} // namespace
} // namespace zorvane
