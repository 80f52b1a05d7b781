#include "odds_cli/odds_command.h"

#include "odds/command_line.h"
#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "odds/report_formats.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

namespace zorvane {
namespace {

constexpr int kBadArgumentsStatus = 2;
constexpr int kInterruptedStatus = 130;
constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

constexpr const char* kHelpText =
    "对同一组 N、M 连续自动买多次，列出 Zorvane 抽签与公平抽签的对比：\n"
    "中奖前的批数和花费的平均数、中位数、90% 与 99% 分位数，以及批数的分布。\n"
    "  --runs 次数      自动买的次数（默认 1000）\n"
    "  --start 毫秒     第一次自动买开始时的时钟值（默认 0）；相同的值给出相同的结果\n"
    "  --threads 线程数 同时使用的线程数（默认为处理器核数），不影响结果\n"
    "  --format 形式    table（默认，给人看）、csv 或 json（给脚本用）\n";

void showProgress(std::ostream& err, std::int64_t finished, std::int64_t requested)
{
    err << "\r已完成 " << finished << " / " << requested << " 次自动买" << std::flush;
}

OddsOutcome runWithProgress(const OddsRequest& request, std::ostream& err,
                            const std::atomic<bool>& interrupted)
{
    OddsEngine engine(request);
    const auto started = std::chrono::steady_clock::now();
    bool progressShown = false;
    while (!engine.finished()) {
        std::this_thread::sleep_for(kPollInterval);
        if (interrupted.load())
            engine.stop();
        if (std::chrono::steady_clock::now() - started > kQuietTime) {
            showProgress(err, engine.finishedRuns(), engine.requestedRuns());
            progressShown = true;
        }
    }
    OddsOutcome outcome = engine.wait();
    if (progressShown) {
        showProgress(err, engine.finishedRuns(), engine.requestedRuns());
        err << "\n";
    }
    return outcome;
}

} // namespace

int runOddsCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
                   const std::atomic<bool>& interrupted)
{
    const int processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto parsed = parseCommandLine(arguments, processors);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        err << "zorvane-odds：" << *problem << "\n" << kUsageLine << "\n";
        return kBadArgumentsStatus;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    if (line.helpAsked) {
        out << kUsageLine << "\n" << kHelpText;
        return 0;
    }
    if (const auto reason = refusalReason(line.request)) {
        err << "zorvane-odds：" << *reason << "\n" << kUsageLine << "\n";
        return kBadArgumentsStatus;
    }
    const OddsReport report = makeOddsReport(line.request, runWithProgress(line.request, err, interrupted));
    switch (line.form) {
    case OutputForm::Table: out << formatTable(report); break;
    case OutputForm::Csv: out << formatCsv(report); break;
    case OutputForm::Json: out << formatJson(report); break;
    }
    out << std::flush;
    return report.partial ? kInterruptedStatus : 0;
}

} // namespace zorvane
