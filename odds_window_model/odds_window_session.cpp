/*
 * Moves one odds window between idle and running, told apart by whether runs_ holds an object:
 * start() fills it and finish() empties it. The button arrives through startOrStop(), an edit
 * through boxEdited() and the timer through followProgress(), which calls finish() once the runs
 * report their end. report_ outlives its runs and is dropped only when a later start gets past
 * reading the boxes, so a refused form leaves the old figures standing.
 */
#include "odds_window_model/odds_window_session.h"

#include "odds/processor_count.h"
#include "odds/progress_text.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"

#include <utility>

namespace zorvane {

OddsWindowSession::OddsWindowSession(OddsWindowView& view, OddsRunsStarter startRuns, Now now)
    : view_(view)
    , startRuns_(std::move(startRuns))
    , now_(std::move(now))
{
}

OddsWindowSession::~OddsWindowSession()
{
    if (runs_)
        runs_->stop();
}

void OddsWindowSession::open()
{
    fillBoxes(OddsRequest{});
    view_.showStatus("");
    view_.showStartStopText(kStartText);
    view_.showProgress(0, 1);
    view_.clearFigures();
    view_.showCaption(kNoFiguresYetText);
    view_.enableSaves(false);
}

void OddsWindowSession::fillBoxes(const OddsRequest& request)
{
    // A view may report its own setBoxText() as an edit; while this flag is set boxEdited()
    // ignores it.
    filling_ = true;
    const auto texts = oddsFormTexts(request);
    for (std::size_t i = 0; i < texts.size(); ++i)
        view_.setBoxText(i, texts[i]);
    filling_ = false;
}

void OddsWindowSession::startWith(const OddsRequest& request)
{
    fillBoxes(request);
    // The filling above muted boxEdited(), so it is called here by hand: the runs under way belong
    // to an older request, and finish() must mark their figures stale.
    if (running()) {
        boxEdited();
        return;
    }
    start(request.threads);
}

void OddsWindowSession::startOrStop()
{
    // stop() leaves runs_ set, so the window still counts as running until a later timer call
    // finds the runs finished and shows what they reached.
    if (running())
        runs_->stop();
    else
        start(processorCount());
}

void OddsWindowSession::start(int threads)
{
    std::array<std::string, kOddsFormFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = view_.boxText(i);
    auto read = readOddsForm(texts, threads);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        view_.showStatus(*problem);
        return;
    }
    // Kept apart from the boxes, which may change before finish() builds the report from it.
    runningRequest_ = std::get<OddsRequest>(std::move(read));
    runs_ = startRuns_(runningRequest_);
    started_ = now_();
    report_.reset();
    editedDuringRun_ = false;
    stale_ = false;
    view_.clearFigures();
    view_.showCaption(kNoFiguresYetText);
    view_.showProgress(0, runs_->requestedRuns());
    view_.showStatus(kRunningText);
    view_.showStartStopText(kStopText);
    view_.enableSaves(false);
    view_.setProgressTimer(true);
}

void OddsWindowSession::followProgress()
{
    if (!running())
        return;
    // The runs on the grid's machines count too, so the bar and the time left cover them.
    const std::int64_t finishedRuns = runs_->finishedRuns();
    const std::int64_t requestedRuns = runs_->requestedRuns();
    view_.showProgress(finishedRuns, requestedRuns);
    if (runs_->finished())
        finish();
    else
        view_.showStatus(std::string(kRunningText)
                         + progressText(finishedRuns, requestedRuns, now_() - started_));
}

void OddsWindowSession::finish()
{
    view_.setProgressTimer(false);
    OddsOutcome outcome = runs_->outcome();
    runs_.reset();
    report_ = makeOddsReport(runningRequest_, std::move(outcome));
    // The bar changes its measure here, from all runs to those after a win: stopped at 300 of
    // 1000, it stays at 300 of 1000.
    view_.showProgress(report_->afterAWin.runs.count(), runningRequest_.runs);
    view_.showStatus(finishedText(*report_));
    view_.showFigures(*report_, verdictText(*report_));
    view_.showCaption(chartCaption(report_->request, false));
    view_.showStartStopText(kStartText);
    view_.enableSaves(true);
    // The boxes changed while the runs went on, so the figures no longer belong to them.
    if (editedDuringRun_)
        markFiguresStale();
}

void OddsWindowSession::boxEdited()
{
    if (filling_)
        return;
    if (running())
        editedDuringRun_ = true;
    else if (report_)
        markFiguresStale();
}

// Figures that no longer match the boxes stay, for comparison, but say what they belong to.
void OddsWindowSession::markFiguresStale()
{
    // Needs report_ to hold a value: finish() has just set it, and boxEdited() checks it.
    stale_ = true;
    view_.showStatus(staleFiguresText(report_->request));
    view_.showCaption(chartCaption(report_->request, true));
}

void OddsWindowSession::saveFailed(const std::string& path, const std::string& reason)
{
    view_.showMessageBox(saveFailedText(path, reason));
}

} // namespace zorvane
