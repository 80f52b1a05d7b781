/*
 * Translates between the number boxes and an OddsRequest, and words the status line, the verdict
 * and the chart caption. Both directions walk kOddsFormFields, so texts[i] belongs to the i-th box
 * either way. Reading checks field by field, then the request as a whole.
 */
#include "odds_window_model/odds_form.h"

#include "odds/odds_verdict.h"
#include "odds/report_rows.h"

namespace zorvane {
namespace {

// Counts an empty text and one of spaces, tabs or line breaks alike as blank.
bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// "1-5", or one time where the range is one: what the command line's --pause takes.
std::string pauseEntry(const PauseRange& pause)
{
    const std::string shortest = picosecondsIn(pause.shortestPicoseconds, kPicosecondsPerSecond);
    if (pause.longestPicoseconds == pause.shortestPicoseconds)
        return shortest;
    return shortest + "-" + picosecondsIn(pause.longestPicoseconds, kPicosecondsPerSecond);
}

} // namespace

// Gives either a complete request or one message, never a half-filled request. The thread count
// has no box and comes from the caller.
std::variant<OddsRequest, std::string>
readOddsForm(const std::array<std::string, kOddsFormFields.size()>& texts, int threads)
{
    OddsRequest request;
    request.threads = threads;
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        // A blank optional box leaves the request's default in place; a blank required one goes on
        // to readField like any other text.
        if (kOddsFormFields[i].optional && blank(texts[i]))
            continue;
        // The first box with a problem ends the reading, so one reason is shown at a time.
        if (const auto problem = readField(kOddsFormFields[i].field, texts[i], request))
            return "无法开始：" + *problem;
    }
    // Runs last because it judges the values together, once every box has been read.
    if (const auto reason = refusalReason(request))
        return "无法开始：" + *reason;
    return request;
}

std::array<std::string, kOddsFormFields.size()> oddsFormTexts(const OddsRequest& request)
{
    std::array<std::string, kOddsFormFields.size()> texts;
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        switch (kOddsFormFields[i].field) {
        case OddsField::TotalPersonTimes: texts[i] = std::to_string(request.totalPersonTimes); break;
        case OddsField::PersonTimesPerBatch: texts[i] = std::to_string(request.personTimesPerBatch); break;
        case OddsField::Runs: texts[i] = std::to_string(request.runs); break;
        case OddsField::Start: texts[i] = std::to_string(request.start); break;
        // No budget is shown as an empty box, which readOddsForm skips, so it stays unset when
        // read back.
        case OddsField::Budget: texts[i] = request.budget ? std::to_string(*request.budget) : ""; break;
        case OddsField::ClockTick:
            texts[i] = picosecondsIn(request.machine.tickPicoseconds, kPicosecondsPerMillisecond);
            break;
        case OddsField::PurchaseTime:
            texts[i] = picosecondsIn(request.machine.purchasePicoseconds, kPicosecondsPerNanosecond);
            break;
        case OddsField::BatchTime:
            texts[i] = picosecondsIn(request.machine.batchPicoseconds, kPicosecondsPerMicrosecond);
            break;
        case OddsField::Pause: texts[i] = pauseEntry(request.pause); break;
        // Not a box: a rate is shown as the machine it amounts to.
        case OddsField::PurchasesPerMillisecond: break;
        case OddsField::Threads: texts[i] = std::to_string(request.threads); break;
        }
    }
    return texts;
}

std::string finishedText(const OddsReport& report)
{
    // A stopped run gets its own wording, and none of the totals below are made for it.
    if (report.partial)
        return partialResultText(report);
    // The progress counts every run of both kinds, the grid's too, so the last line counts them as
    // it did.
    std::int64_t gridRuns = 0;
    for (const MachineEstimate& machine : report.grid)
        gridRuns += machine.runs + machine.firstRunRuns;
    // With 500 runs of each kind and 1,500 on the grid this is 2,500; without grid runs the text
    // leaves out the part on other computers.
    const std::int64_t runs = report.afterAWin.runs.count() + report.firstRun.runs.count() + gridRuns;
    return "完成 " + std::to_string(runs) + " 次自动买（两种各 "
           + std::to_string(report.afterAWin.runs.count()) + " 次"
           + (gridRuns > 0 ? "，其他电脑上 " + std::to_string(gridRuns) + " 次" : "") + "）";
}

std::string verdictText(const OddsReport& report)
{
    std::string text;
    // The line break goes before every sentence but the first, so the text ends without an empty
    // line.
    for (const std::string& line : oddsVerdict(report))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string staleFiguresText(const OddsRequest& shown)
{
    return "输入已改动，按“开始”重新计算。下面的结果仍属于：" + requestCaption(shown);
}

// Names the request the figures came from, not what the boxes now hold; a stale one is marked in
// front, so a saved picture says so too.
std::string chartCaption(const OddsRequest& shown, bool stale)
{
    return (stale ? "（旧结果，与输入框不符）" : "") + requestCaption(shown);
}

} // namespace zorvane
