/*
 * Drives the window's session without a toolkit, with a fake view for the widgets, held runs for
 * the engine and a clock the test moves by hand. A test types into the boxes, calls startOrStop()
 * or startWith(), changes the shared HeldRuns, and calls followProgress() so that the session
 * notices; the checks then read what the view was told. Held runs end when the test marks them
 * done or the session stops them, so states in the middle of a run can be examined without
 * waiting. The last test uses the real engine and compares its verdict with a separate run.
 */
#include "odds_window_model/odds_window_session.h"

#include "odds/odds_engine.h"
#include "odds/processor_count.h"
#include "odds/progress_text.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zorvane {
namespace {

// The widgets as a test reads them.
class FakeView final : public OddsWindowView {
public:
    std::array<std::string, kOddsFormFields.size()> boxes;
    std::string status;
    std::string startStop;
    // Starts true, the opposite of what a newly opened window should show, so the check after
    // open() proves that the session turned saving off. The progress values of -1 likewise can't
    // be mistaken for reported ones.
    bool savesEnabled = true;
    std::int64_t progress = -1;
    std::int64_t progressEnd = -1;
    // Empty while no figures are on show; clearFigures() resets it.
    std::optional<std::string> verdict;
    std::string caption;
    bool following = false;
    std::vector<std::string> messages;
    // Null until the test connects the session, so a box set before then reports no edit.
    OddsWindowSession* session = nullptr;

    std::string boxText(std::size_t field) const override { return boxes.at(field); }
    void setBoxText(std::size_t field, const std::string& text) override
    {
        boxes.at(field) = text;
        // A toolkit tells of every change of a box, its own included.
        if (session)
            session->boxEdited();
    }
    void showStatus(const std::string& text) override { status = text; }
    void showStartStopText(const std::string& text) override { startStop = text; }
    void enableSaves(bool enabled) override { savesEnabled = enabled; }
    void showProgress(std::int64_t finished, std::int64_t requested) override
    {
        progress = finished;
        progressEnd = requested;
    }
    void showFigures(const OddsReport&, const std::string& shownVerdict) override { verdict = shownVerdict; }
    void clearFigures() override { verdict.reset(); }
    void showCaption(const std::string& text) override { caption = text; }
    void setProgressTimer(bool on) override { following = on; }
    void showMessageBox(const std::string& text) override { messages.push_back(text); }

    // Acts as the user: writes the box directly and reports one edit. The session must already be
    // connected, as the pointer is used unchecked here. An unknown role changes no box but still
    // counts as an edit.
    void type(std::string_view role, const std::string& text)
    {
        for (std::size_t i = 0; i < kOddsFormFields.size(); ++i)
            if (kOddsFormFields[i].role == role)
                boxes[i] = text;
        session->boxEdited();
    }
};

// Runs that end only when the test says, so that what happens meanwhile can be tried.
struct HeldRuns {
    OddsRequest request;
    int threads = 0;
    std::int64_t finished = 0;
    // Added to the requested runs in the total. The starter leaves it alone, so a test can set it
    // before starting.
    std::int64_t gridRuns = 0;
    bool done = false;
    bool stopped = false;
};

class HeldOddsRuns final : public OddsRuns {
public:
    explicit HeldOddsRuns(HeldRuns& held)
        : held_(held)
    {
    }
    // Ends the runs at once with whatever count the test has set, so the outcome is partial if
    // that is below the request.
    void stop() override
    {
        held_.stopped = true;
        held_.done = true;
    }
    bool finished() const override { return held_.done; }
    std::int64_t finishedRuns() const override { return held_.finished; }
    std::int64_t requestedRuns() const override { return held_.request.runs + held_.gridRuns; }
    OddsOutcome outcome() override
    {
        OddsOutcome outcome;
        // Every finished run takes 3 batches and all of them form one group; the tests care about
        // how many runs there are, not how they are spread.
        outcome.afterAWin.batchesToWin.assign(static_cast<std::size_t>(held_.finished), 3);
        outcome.afterAWin.groupSizes.push_back(held_.finished);
        outcome.afterAWin.partial = held_.finished < held_.request.runs;
        outcome.firstRun = outcome.afterAWin;
        // Has to follow the copy above, which would otherwise overwrite the flag.
        outcome.firstRun.independentRuns = true;
        return outcome;
    }

private:
    HeldRuns& held_;
};

class OddsWindowSessionTest : public testing::Test {
protected:
    OddsWindowSessionTest()
    {
        // The session is connected before open(), so the boxes it fills while opening already
        // report edits back to it, as a real toolkit would.
        view_.session = &session_;
        session_.open();
    }

    // The starter keeps a reference to held and records the request it is given. It does not reset
    // done or finished, so a test that follows a second run to its end first replaces held_ with a
    // fresh HeldRuns.
    static OddsRunsStarter heldStarter(HeldRuns& held)
    {
        return [&held](const OddsRequest& request) {
            held.request = request;
            held.threads = request.threads;
            return std::make_unique<HeldOddsRuns>(held);
        };
    }

    // Sets the count and the end before followProgress(), because that call is where the session
    // looks at the runs and takes their outcome.
    void finishHeldRuns(std::int64_t finished)
    {
        held_.finished = finished;
        held_.done = true;
        session_.followProgress();
    }

    // Members are built in this order and destroyed in reverse. session_ comes last because it
    // holds references to the other three.
    HeldRuns held_;
    FakeView view_;
    std::chrono::steady_clock::time_point now_{};
    OddsWindowSession session_{view_, heldStarter(held_), [this] { return now_; }};
};

TEST_F(OddsWindowSessionTest, OpensOnTheDefaultRequestWithNothingToSave)
{
    const auto read = readOddsForm(view_.boxes, 1);
    // The message after the assertion is evaluated only on failure, so taking the string out of
    // the variant does not throw when the form was read.
    ASSERT_TRUE(std::holds_alternative<OddsRequest>(read)) << std::get<std::string>(read);
    const OddsRequest& shown = std::get<OddsRequest>(read);
    const OddsRequest defaults;
    EXPECT_EQ(shown.totalPersonTimes, defaults.totalPersonTimes);
    EXPECT_EQ(shown.personTimesPerBatch, defaults.personTimesPerBatch);
    EXPECT_EQ(shown.runs, defaults.runs);
    EXPECT_EQ(shown.machine, defaults.machine);
    EXPECT_EQ(view_.boxes[4], "") << "the budget starts empty";
    EXPECT_EQ(view_.startStop, kStartText);
    EXPECT_EQ(view_.caption, kNoFiguresYetText);
    EXPECT_FALSE(view_.savesEnabled);
    EXPECT_FALSE(session_.running());
}

// Where the machine matters the grid's runs follow the requested ones, and the progress and the
// time left cover them all rather than running past the end.
TEST_F(OddsWindowSessionTest, ProgressCoversTheGridsRunsToo)
{
    // With the default 1000 runs the total is 2200, and 1600 are finished after 10 seconds.
    // Counting the requested runs alone would show 1600 of 1000.
    held_.gridRuns = 1200;
    session_.startOrStop();
    held_.finished = held_.request.runs + 600;
    now_ += std::chrono::seconds(10);
    session_.followProgress();
    EXPECT_EQ(view_.progressEnd, held_.request.runs + 1200);
    EXPECT_EQ(view_.progress, held_.request.runs + 600);
    EXPECT_NE(
        view_.status.find(progressText(held_.finished, held_.request.runs + 1200, std::chrono::seconds(10))),
        std::string::npos)
        << view_.status;
}

// Each case types into the boxes, presses 开始 and perhaps more, and says what the window shows.
struct SessionCase {
    const char* name;
    std::function<void(FakeView&, OddsWindowSession&, HeldRuns&)> act;
    bool running;
    std::string statusStart;
    std::string captionStart;
    bool savesEnabled;
    bool stale;
};

// GoogleTest finds this by its name and argument type when it prints a parameter, and so shows the
// case's name rather than the raw bytes of the struct.
void PrintTo(const SessionCase& sessionCase, std::ostream* out)
{
    *out << sessionCase.name;
}

class SessionCases : public OddsWindowSessionTest, public testing::WithParamInterface<SessionCase> {};

// What chartCaption puts before a caption of old figures.
const std::string kStaleCaptionMark =
    chartCaption(OddsRequest{}, true)
        .substr(0, chartCaption(OddsRequest{}, true).size() - chartCaption(OddsRequest{}, false).size());

TEST_P(SessionCases, ShowWhatTheBoxesAndTheRunsCameTo)
{
    GetParam().act(view_, session_, held_);
    EXPECT_EQ(session_.running(), GetParam().running);
    EXPECT_EQ(view_.status.substr(0, GetParam().statusStart.size()), GetParam().statusStart) << view_.status;
    EXPECT_EQ(view_.caption.substr(0, GetParam().captionStart.size()), GetParam().captionStart)
        << view_.caption;
    EXPECT_EQ(view_.savesEnabled, GetParam().savesEnabled);
    EXPECT_EQ(session_.figuresStale(), GetParam().stale);
    // The button's text and the progress timer must agree with running() in every case, so they
    // have no fields of their own.
    EXPECT_EQ(view_.startStop, GetParam().running ? kStopText : kStartText);
    EXPECT_EQ(view_.following, GetParam().running);
}

// Does for the cases what finishHeldRuns() does for the fixture's tests, since their functions
// receive the parts and not the fixture. Finishing exactly the requested count keeps the outcome
// from being partial.
void finish(FakeView&, OddsWindowSession& session, HeldRuns& held)
{
    held.finished = held.request.runs;
    held.done = true;
    session.followProgress();
}

INSTANTIATE_TEST_SUITE_P(
    OddsWindowSession, SessionCases,
    testing::Values(SessionCase{"RefusedInputIsNamedAndNothingStarts",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns&) {
                                    view.type("personTimesPerBatch", "0");
                                    session.startOrStop();
                                },
                                false, "无法开始：", kNoFiguresYetText, false, false},
                    SessionCase{"ARunGoesOnUntilItsRunsEnd",
                                [](FakeView&, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    // done stays false, so followProgress() reports progress and
                                    // the run continues.
                                    held.finished = 10;
                                    session.followProgress();
                                },
                                true, kRunningText, kNoFiguresYetText, false, false},
                    SessionCase{"ARunToItsEndShowsItsFigures",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    finish(view, session, held);
                                },
                                false, "完成 2000 次自动买（两种各 1000 次）", "N = 7088，M = 100", true,
                                false},
                    SessionCase{"AStopShowsWhatWasGatheredAsPartial",
                                [](FakeView&, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    held.finished = 250;
                                    // The second press has to reach stop(), as nothing else here
                                    // marks the runs done. With 250 of 1000 finished, the outcome
                                    // is partial.
                                    session.startOrStop();
                                    session.followProgress();
                                },
                                false, "部分结果", "N = 7088，M = 100", true, false},
                    SessionCase{"AnEditAfterARunMarksItsFiguresOld",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    finish(view, session, held);
                                    view.type("totalPersonTimes", "9999");
                                },
                                false, "输入已改动", kStaleCaptionMark + "N = 7088", true, true},
                    SessionCase{"AnEditDuringARunMarksItsFiguresOldWhenItEnds",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    // The run keeps the request it started with, so the caption
                                    // still says 7088. The second edit types the default 100 again
                                    // and must not clear the mark left by the first.
                                    view.type("totalPersonTimes", "9999");
                                    view.type("personTimesPerBatch", "100");
                                    finish(view, session, held);
                                },
                                false, "输入已改动", kStaleCaptionMark + "N = 7088", true, true},
                    SessionCase{"ARefusalAfterARunKeepsTheFiguresOld",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    finish(view, session, held);
                                    view.type("runs", "x");
                                    // The refusal takes over the status line, but the earlier
                                    // figures can still be saved and stay marked as old.
                                    session.startOrStop();
                                },
                                false, "无法开始：", kStaleCaptionMark, true, true},
                    SessionCase{"ANewRunClearsTheOldMark",
                                [](FakeView& view, OddsWindowSession& session, HeldRuns& held) {
                                    session.startOrStop();
                                    finish(view, session, held);
                                    view.type("totalPersonTimes", "9999");
                                    // Clears done from the first run; otherwise the second would
                                    // count as finished from its start.
                                    held = HeldRuns{};
                                    session.startOrStop();
                                    finish(view, session, held);
                                },
                                false, "完成 2000 次自动买（两种各 1000 次）", "N = 9999", true, false}),
    [](const testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

TEST_F(OddsWindowSessionTest, ALongRefusedEntryIsQuotedShortAndValid)
{
    // A mebibyte of sevens followed by 0xFF, a byte that never occurs in UTF-8, so the quotation
    // has to cope with both length and a broken character.
    view_.type("totalPersonTimes", std::string(1 << 20, '7') + "\xFF");
    session_.startOrStop();
    EXPECT_EQ(view_.status.rfind("无法开始：", 0), 0u);
    EXPECT_LT(view_.status.size(), 300u) << "the status line quotes a few dozen characters, not the megabyte";
    EXPECT_NE(view_.status.find("…"), std::string::npos);
}

// A pause refused after a run names the box and loses nothing: the boxes keep what was typed, the
// figures stay on show, and a pause it takes reaches the runs.
TEST_F(OddsWindowSessionTest, ARefusedPauseKeepsTheBoxesAndTheFiguresAndAGoodOneIsRun)
{
    session_.startOrStop();
    finishHeldRuns(held_.request.runs);
    ASSERT_TRUE(view_.verdict && session_.report());
    const std::string verdict = *view_.verdict;
    // Copies, so that the comparisons below don't depend on the report staying the same object.
    const OddsRequest shown = session_.report()->request;
    for (const char* refused : {"5-1", "-2", "一秒"}) {
        view_.type("pause", refused);
        // A valid new N is typed beside the bad pause. The starter alone writes held_.request, so
        // finding the old N there shows that one refused box kept the whole form from being run.
        view_.type("totalPersonTimes", "20000");
        const auto typed = view_.boxes;
        session_.startOrStop();
        EXPECT_FALSE(session_.running()) << refused;
        EXPECT_EQ(
            view_.status,
            "无法开始：中奖后停顿应为 0 到 3600 秒之间的数，或 1-5 这样的范围（起点不大于终点），而不是“"
                + std::string(refused) + "”");
        EXPECT_EQ(view_.boxes, typed) << "nothing typed is corrected or lost";
        EXPECT_EQ(view_.verdict, verdict) << "the figures on show stay";
        ASSERT_TRUE(session_.report());
        EXPECT_EQ(session_.report()->request.totalPersonTimes, shown.totalPersonTimes);
        EXPECT_EQ(held_.request.totalPersonTimes, shown.totalPersonTimes) << "no run started";
    }
    view_.type("pause", "2.5");
    // held_ still has done set from the first run. The checks therefore come straight after the
    // start, with no followProgress() in between to end it.
    session_.startOrStop();
    ASSERT_TRUE(session_.running());
    // The extra parentheses keep the macro from splitting the braced range at its comma.
    EXPECT_EQ(held_.request.pause,
              (PauseRange{2'500 * kPicosecondsPerMillisecond, 2'500 * kPicosecondsPerMillisecond}));
    EXPECT_EQ(held_.request.totalPersonTimes, 20000);
}

TEST_F(OddsWindowSessionTest, ArgumentsStartOnTheirOwnThreadsAndFillTheBoxes)
{
    OddsRequest request;
    request.totalPersonTimes = 20000;
    request.personTimesPerBatch = 7;
    request.threads = 3;
    // Filling the boxes goes through setBoxText(), which reports an edit for every box. The
    // session has to tell those from typing, or the figures would be stale as soon as they
    // appeared.
    session_.startWith(request);
    ASSERT_TRUE(session_.running());
    EXPECT_EQ(held_.threads, 3) << "--threads reaches the engine";
    EXPECT_EQ(held_.request.totalPersonTimes, 20000);
    EXPECT_EQ(view_.boxes[0], "20000");
    finishHeldRuns(held_.request.runs);
    EXPECT_FALSE(session_.figuresStale()) << "filling the boxes is no edit";
}

TEST_F(OddsWindowSessionTest, RunsStartedByHandAfterArgumentsGetEveryProcessor)
{
    OddsRequest request;
    // Two more than the processor count can't equal it on any machine, so a thread count carried
    // over from the arguments would be noticed.
    request.threads = processorCount() + 2;
    session_.startWith(request);
    finishHeldRuns(held_.request.runs);
    held_ = HeldRuns{};
    session_.startOrStop();
    EXPECT_EQ(held_.threads, processorCount());
}

TEST_F(OddsWindowSessionTest, ProgressCountsTheFinishedRunsOfTheRequestAndTheTimeLeft)
{
    view_.type("runs", "400");
    session_.startOrStop();
    EXPECT_EQ(view_.status, kRunningText);
    held_.finished = 100;
    // 100 runs in 30 seconds is 0.3 seconds each, so the remaining 300 need 90 seconds, shown as 1
    // minute 30.
    now_ += std::chrono::seconds(30);
    session_.followProgress();
    EXPECT_EQ(view_.progress, 100);
    EXPECT_EQ(view_.progressEnd, 400);
    EXPECT_EQ(view_.status, std::string(kRunningText) + "已完成 100 / 400 次自动买（25%），约剩 1 分 30 秒");
    finishHeldRuns(400);
    EXPECT_EQ(view_.progress, 400);
}

TEST_F(OddsWindowSessionTest, AFailedSaveSaysWhereAndWhy)
{
    session_.saveFailed("/nowhere/zorvane-odds.csv", "No such file or directory");
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0], "无法保存到 /nowhere/zorvane-odds.csv：No such file or directory");
}

TEST(OddsWindowSessionOnTheEngine, ARealRunEndsWithTheFiguresTheEngineGives)
{
    FakeView view;
    // Built from the view alone, the session uses its own starter and clock in place of the held
    // ones.
    OddsWindowSession session(view);
    view.session = &session;
    session.open();
    view.type("runs", "300");
    session.startOrStop();
    // A run that doesn't end fails the assertion after the loop instead of hanging the test here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (session.running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        session.followProgress();
    }
    ASSERT_FALSE(session.running());
    ASSERT_TRUE(session.report());
    EXPECT_EQ(session.report()->afterAWin.runs.count(), 300);

    OddsRequest request = session.report()->request;
    // The rest of the request is unchanged, so equal verdicts show that the figures don't depend
    // on how many threads did the work.
    request.threads = 1;
    OddsEngine engine(request);
    while (!engine.finished())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const OddsReport alone = makeOddsReport(request, engine.wait());
    EXPECT_EQ(session.report()->afterAWin.runs.count(), alone.afterAWin.runs.count());
    EXPECT_EQ(view.verdict, verdictText(alone));
}

} // namespace
} // namespace zorvane
