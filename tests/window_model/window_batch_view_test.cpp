/*
 * Checks the order in which WindowBatchView works when a box is shown: texts held back by a run go
 * out, the queue is swept, the box appears, and a close request found by the sweep is carried out
 * last. A scripted subclass stands in for a real window and records the calls that the base class
 * makes on its overrides. Its queue must be filled before showInfo, which runs the sweep.
 */
#include "window_model/window_batch_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

// A front end whose queue holds what the test puts there; it records what reaches its window.
class ScriptedWindow final : public WindowBatchView {
public:
    // waiting is the queue still to be swept, passedOn what the sweep let through, and calls the
    // recorded calls in order.
    std::vector<QueuedInput> waiting;
    std::vector<QueuedInput> passedOn;
    std::vector<std::string> calls;

private:
    std::string totalPersonTimesText() override { return "7088"; }
    std::string personTimesPerBatchText() override { return "100"; }
    void showTitle(const std::string& caption) override { calls.push_back("showTitle " + caption); }
    void showSpentText(const std::string& spent) override { calls.push_back("showSpentText " + spent); }
    void appendLogText(const std::string& lines) override { calls.push_back("appendLogText " + lines); }
    void clearLogText() override { calls.push_back("clearLogText"); }
    void sweepQueuedInput(QueuedInputSweep& sweep) override
    {
        calls.push_back("sweep");
        // Taking the queue out leaves waiting empty, so a second box does not meet the same inputs
        // again. The sweep learns of close requests through passesOn too: UserInput, CloseRequest,
        // Other leaves just Other in passedOn.
        for (QueuedInput input : std::exchange(waiting, {}))
            if (sweep.passesOn(input))
                passedOn.push_back(input);
    }
    void showMessageBox(const std::string& text) override { calls.push_back("showMessageBox " + text); }
    void closeWhenIdle() override { calls.push_back("closeWhenIdle"); }
};

struct BoxCase {
    const char* what;
    std::vector<QueuedInput> waiting;
    std::vector<std::string> calls;
    std::vector<QueuedInput> passedOn;
};

void PrintTo(const BoxCase& boxCase, std::ostream* out)
{
    *out << boxCase.what;
}

class BoxOverTheQueue : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxOverTheQueue, SweepsTheQueueShowsTheBoxThenCloses)
{
    ScriptedWindow window;
    window.waiting = GetParam().waiting;
    window.showInfo("中奖了");
    EXPECT_EQ(window.calls, GetParam().calls);
    EXPECT_EQ(window.passedOn, GetParam().passedOn);
}

// The lambda makes these names part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Queues, BoxOverTheQueue,
    ::testing::Values(BoxCase{"NothingWaits", {}, {"sweep", "showMessageBox 中奖了"}, {}},
                      BoxCase{"InputIsDroppedBeforeTheBox",
                              {QueuedInput::UserInput, QueuedInput::Other, QueuedInput::UserInput},
                              {"sweep", "showMessageBox 中奖了"},
                              {QueuedInput::Other}},
                      BoxCase{"ACloseRequestIsCarriedOutAfterTheBox",
                              {QueuedInput::UserInput, QueuedInput::CloseRequest, QueuedInput::Other},
                              {"sweep", "showMessageBox 中奖了", "closeWhenIdle"},
                              {QueuedInput::Other}},
                      BoxCase{"TwoCloseRequestsCloseOnce",
                              {QueuedInput::CloseRequest, QueuedInput::CloseRequest},
                              {"sweep", "showMessageBox 中奖了", "closeWhenIdle"},
                              {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Sweeping may paint, so the run's texts are in the controls before it.
TEST(BoxOverARun, WhatTheRunShowedIsInPlaceBeforeTheSweep)
{
    ScriptedWindow window;
    window.beginAutomaticRun();
    window.appendLog("正在第1购买……\r\n");
    window.setSpentText("共花100元");
    window.showInfo("中奖了");
    // No caption was given, so no showTitle is expected. The run is still open here: the box alone
    // brings the texts out.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"appendLogText 正在第1购买……\r\n", "showSpentText 共花100元", "sweep",
                                        "showMessageBox 中奖了"}));
}

TEST(BoxOverARun, ACloseRequestClosesAfterItsOwnBoxOnly)
{
    ScriptedWindow window;
    window.waiting = {QueuedInput::CloseRequest};
    window.showInfo("中奖了");
    // The first sweep emptied the queue, so this one finds no request; a second closeWhenIdle
    // would mean the first request was remembered past its box.
    window.showInfo("说明");
    EXPECT_EQ(window.calls, (std::vector<std::string>{"sweep", "showMessageBox 中奖了", "closeWhenIdle",
                                                      "sweep", "showMessageBox 说明"}));
}

} // namespace
} // namespace zorvane
