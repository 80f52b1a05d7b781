/*
 * Plays timed scripts of calls into an AutomaticRunDisplay and compares, in order, what comes out
 * through its three callbacks. Each script is a row of the table at the end; the single test body
 * turns its events into calls and moves a clock that only the test advances, so 15 and 16
 * milliseconds can be told apart without waiting. Together the rows pin down the rule: outside a
 * run texts pass straight through, while within one the log and the total wait for a box or the
 * end, and captions are spaced in time.
 */
#include "window_model/automatic_run_display.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using namespace std::chrono_literals;

// The calls a script can make. Box stands for showWhatWaits, which brings out the texts held back,
// and ClearLog for dropWaitingLog; no real box or log is involved.
enum class Step { BeginRun, EndRun, Title, Line, Spent, Box, ClearLog };

// One call and its moment, counted from the clock's zero and not from the event before. The text
// stays empty for steps that take none.
struct Event {
    std::chrono::milliseconds at;
    Step step;
    std::string text = {};
};

struct RunCase {
    const char* what;
    std::vector<Event> events;
    // What reached the window, in order: "title:", "log:" or "spent:" and the text.
    std::vector<std::string> shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RunCase's namespace; a
// failing row is then reported by its name instead of its bytes.
void PrintTo(const RunCase& runCase, std::ostream* out)
{
    *out << runCase.what;
}

class AutomaticRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(AutomaticRun, ShowsWhatTheBatchesShowedAtTheRightMoments)
{
    std::vector<std::string> shown;
    AutomaticRunDisplay::Clock::time_point now{};
    // The callbacks and the clock capture by reference, so shown and now are declared first and
    // outlive the display. Assigning now is enough to change the time the display reads.
    AutomaticRunDisplay display(
        {.appendLog = [&](const std::string& lines) { shown.push_back("log:" + lines); },
         .setTitle = [&](const std::string& title) { shown.push_back("title:" + title); },
         .setSpentText = [&](const std::string& spent) { shown.push_back("spent:" + spent); }},
        [&] { return now; });
    for (const Event& event : GetParam().events) {
        now = AutomaticRunDisplay::Clock::time_point{} + event.at;
        switch (event.step) {
        case Step::BeginRun: display.beginRun(); break;
        case Step::EndRun: display.endRun(); break;
        case Step::Title: display.setTitle(event.text); break;
        case Step::Line: display.appendLog(event.text); break;
        case Step::Spent: display.setSpentText(event.text); break;
        case Step::Box: display.showWhatWaits(); break;
        case Step::ClearLog: display.dropWaitingLog(); break;
        }
    }
    // Comparing whole vectors also fails on an extra, repeated or reordered update, which the rows
    // about held-back captions depend on.
    EXPECT_EQ(shown, GetParam().shown);
}

// The caption rows fix the spacing at more than 15 and at most 16 milliseconds, measured from the
// last caption that was set. With a set at 0, b at 15 waits and c at 16 goes out; e at 31 is 15
// after c and waits, f at 32 goes out, and the end adds nothing. A box restarts the count: b goes
// out with it at 10, so c at 20 waits and d at 26 is set. When several texts wait, the log comes
// first, then the caption, then the total.
INSTANTIATE_TEST_SUITE_P(
    Runs, AutomaticRun,
    ::testing::Values(
        RunCase{"OutsideARunEverythingGoesStraightThrough",
                {{0ms, Step::Title, "a"},
                 {0ms, Step::Spent, "7"},
                 {1ms, Step::Line, "1\r\n"},
                 {2ms, Step::Title, "b"},
                 {2ms, Step::Spent, "8"},
                 {2ms, Step::Line, "2\r\n"}},
                {"title:a", "spent:7", "log:1\r\n", "title:b", "spent:8", "log:2\r\n"}},
        RunCase{"ARunsLinesGoInTogetherAtItsEnd",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Line, "1\r\n"},
                 {1ms, Step::Line, "2\r\n"},
                 {2ms, Step::Line, "3\r\n"},
                 {2ms, Step::EndRun}},
                {"log:1\r\n2\r\n3\r\n"}},
        RunCase{"TheFirstCaptionOfARunIsSetAtOnceAndTheLastAtTheEnd",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Title, "a"},
                 {5ms, Step::Title, "b"},
                 {15ms, Step::Title, "c"},
                 {15ms, Step::EndRun}},
                {"title:a", "title:c"}},
        RunCase{"ACaptionAFrameAfterTheLastIsSet",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Title, "a"},
                 {15ms, Step::Title, "b"},
                 {16ms, Step::Title, "c"},
                 {20ms, Step::Title, "d"},
                 {31ms, Step::Title, "e"},
                 {32ms, Step::Title, "f"},
                 {32ms, Step::EndRun}},
                {"title:a", "title:c", "title:f"}},
        RunCase{
            "ACaptionAlreadyShownIsNotSetAgainAtTheEnd",
            {{0ms, Step::BeginRun}, {0ms, Step::Title, "a"}, {40ms, Step::Title, "b"}, {41ms, Step::EndRun}},
            {"title:a", "title:b"}},
        RunCase{"ABoxShowsOverTheWholeLogTheLastCaptionAndTheLastTotal",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Title, "a"},
                 {0ms, Step::Spent, "7"},
                 {0ms, Step::Line, "1\r\n"},
                 {1ms, Step::Title, "b"},
                 {1ms, Step::Spent, "8"},
                 {1ms, Step::Line, "2\r\n"},
                 {1ms, Step::Box},
                 {2ms, Step::EndRun}},
                {"title:a", "log:1\r\n2\r\n", "title:b", "spent:8"}},
        RunCase{"OnlyARunsLastTotalReachesTheLabel",
                {{0ms, Step::Spent, "0"},
                 {0ms, Step::BeginRun},
                 {0ms, Step::Spent, "7"},
                 {40ms, Step::Spent, "8"},
                 {80ms, Step::Spent, "9"},
                 {80ms, Step::EndRun},
                 {81ms, Step::Spent, "10"}},
                {"spent:0", "spent:9", "spent:10"}},
        RunCase{"LinesAfterABoxWaitForTheEnd",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Line, "1\r\n"},
                 {0ms, Step::Box},
                 {1ms, Step::Line, "2\r\n"},
                 {3ms, Step::EndRun}},
                {"log:1\r\n", "log:2\r\n"}},
        RunCase{"ABoxCountsAsSettingTheCaption",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Title, "a"},
                 {1ms, Step::Title, "b"},
                 {10ms, Step::Box},
                 {20ms, Step::Title, "c"},
                 {26ms, Step::Title, "d"},
                 {27ms, Step::EndRun}},
                {"title:a", "title:b", "title:d"}},
        RunCase{"TheNextRunSetsItsFirstCaptionAtOnce",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Title, "a"},
                 {1ms, Step::EndRun},
                 {2ms, Step::Title, "b"},
                 {3ms, Step::BeginRun},
                 {3ms, Step::Title, "c"},
                 {4ms, Step::EndRun}},
                {"title:a", "title:b", "title:c"}},
        RunCase{"EmptyingTheLogDropsTheLinesThatWait",
                {{0ms, Step::BeginRun},
                 {0ms, Step::Line, "1\r\n"},
                 {0ms, Step::ClearLog},
                 {1ms, Step::Line, "2\r\n"},
                 {2ms, Step::EndRun}},
                {"log:2\r\n"}},
        RunCase{"ARunWithNothingToShowShowsNothing",
                {{0ms, Step::BeginRun}, {0ms, Step::Box}, {1ms, Step::EndRun}},
                {}}));

} // namespace
} // namespace zorvane
