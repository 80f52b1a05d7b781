// A long automatic run on the real window: the log grows by one line per batch, and the time a
// batch takes must not grow with it.

#include "qt_window/main_window_wiring.h"
#include "simulation/random_source.h"
#include "simulation/simulator.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Passes everything on to the window's own view and notes when each log line went in. The win
// box is answered at once instead of waiting for a user. After `batchLimit` batches it answers
// N = 1, under which the next batch always wins, so the run's length is bounded.
class TimedView : public zorvane::BatchView {
public:
    // Without a window the same run is timed on the simulation alone, for comparison.
    TimedView(zorvane::BatchView* window, std::int64_t batchLimit)
        : window_(window)
        , batchLimit_(batchLimit)
    {
        lineTimes_.reserve(static_cast<std::size_t>(batchLimit) + 2);
    }

    std::int32_t readTotalPersonTimes() override
    {
        const std::int32_t fromBox = window_ ? window_->readTotalPersonTimes() : kTotalPersonTimes;
        return static_cast<std::int64_t>(lineTimes_.size()) >= batchLimit_ ? 1 : fromBox;
    }
    std::int32_t readPersonTimesPerBatch() override
    {
        return window_ ? window_->readPersonTimesPerBatch() : kPersonTimesPerBatch;
    }
    void setTitle(const std::string& text) override
    {
        if (window_)
            window_->setTitle(text);
    }
    void setSpentText(const std::string& text) override
    {
        if (window_)
            window_->setSpentText(text);
    }
    void appendLog(const std::string& text) override
    {
        if (window_)
            window_->appendLog(text);
        lineTimes_.push_back(Clock::now());
    }
    void clearLog() override
    {
        if (window_)
            window_->clearLog();
    }
    void showInfo(const std::string&) override { ++boxes_; }
    void beginAutomaticRun() override
    {
        if (window_)
            window_->beginAutomaticRun();
    }
    void endAutomaticRun() override
    {
        if (window_)
            window_->endAutomaticRun();
    }

    const std::vector<Clock::time_point>& lineTimes() const { return lineTimes_; }
    int boxes() const { return boxes_; }

    static constexpr std::int32_t kTotalPersonTimes = 2147483647;
    static constexpr std::int32_t kPersonTimesPerBatch = 1;

private:
    zorvane::BatchView* window_;
    std::int64_t batchLimit_;
    std::vector<Clock::time_point> lineTimes_;
    int boxes_ = 0;
};

double nanosecondsPerBatch(const std::vector<Clock::time_point>& times, std::size_t from, std::size_t to)
{
    const auto span = std::chrono::duration<double, std::nano>(times[to] - times[from]);
    return span.count() / static_cast<double>(to - from);
}

void timeAutomaticRun(benchmark::State& state, zorvane::BatchView* window)
{
    const std::int64_t batchLimit = state.range(0);

    double firstTenth = 0;
    double lastTenth = 0;
    std::size_t batches = 0;
    for (auto _ : state) {
        TimedView view(window, batchLimit);
        // A clock that ticks once per reading makes the run repeatable.
        std::uint32_t tick = static_cast<std::uint32_t>(state.range(1));
        // A batch takes some 25 microseconds, so a real millisecond clock moves every 40 readings.
        zorvane::RandomSource random([&tick] { return tick++ / 40; });
        zorvane::Simulator simulator(view, random);
        simulator.autoBuy();

        const std::vector<Clock::time_point>& times = view.lineTimes();
        batches = times.size();
        const std::size_t tenth = batches / 10;
        if (tenth < 2 || view.boxes() != 1) {
            state.SkipWithError("the run was too short or showed no win box");
            return;
        }
        firstTenth = nanosecondsPerBatch(times, 0, tenth);
        lastTenth = nanosecondsPerBatch(times, batches - 1 - tenth, batches - 1);
    }
    state.counters["batches"] = static_cast<double>(batches);
    state.counters["first_tenth_us_per_batch"] = firstTenth / 1000.0;
    state.counters["last_tenth_us_per_batch"] = lastTenth / 1000.0;
    state.counters["last_to_first_ratio"] = lastTenth / firstTenth;
}

void automaticRunOnTheWindow(benchmark::State& state)
{
    zorvane::MainWindowWiring wiring(zorvane::mainWindowTemplate());
    const zorvane::MainWindow& window = wiring.window();
    window.controlAs<QLineEdit>(zorvane::ControlRole::TotalPersonTimesBox)
        ->setText(QString::number(TimedView::kTotalPersonTimes));
    window.controlAs<QLineEdit>(zorvane::ControlRole::PersonTimesPerBatchBox)
        ->setText(QString::number(TimedView::kPersonTimesPerBatch));
    timeAutomaticRun(state, &wiring.view());
}

void automaticRunWithoutWindow(benchmark::State& state)
{
    timeAutomaticRun(state, nullptr);
}

// Arguments: the most batches before the run is made to win, and where the clock starts.
BENCHMARK(automaticRunOnTheWindow)->Args({40000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(automaticRunWithoutWindow)->Args({40000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window needs no display to be measured.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
