// Huge pastes on the real window: one line of digits without a break point pasted with Ctrl+V
// into the log or a number box, then one key typed after it, then one more painting of the
// control alone (what a caret blink costs). Each iteration starts from a fresh window; the
// times of the paste and the key include the painting that follows them.

#include "qt_window/main_window_wiring.h"
#include "window_model/window_template.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Resident and peak resident memory in bytes, from /proc/self/status.
std::size_t statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Arguments: the pasted length in KiB of characters, and the control's index in kControls.
constexpr zorvane::ControlRole kControls[] = {zorvane::ControlRole::Log,
                                              zorvane::ControlRole::PersonTimesPerBatchBox};

void pasteHugeLine(benchmark::State& state)
{
    const auto characters = static_cast<qsizetype>(state.range(0) * 1024);
    const zorvane::ControlRole control = kControls[state.range(1)];
    state.SetLabel(std::string(zorvane::templateName(control)));
    double pasteSeconds = 0;
    double keySeconds = 0;
    double repaintSeconds = 0;
    double peakBytes = 0;
    for (auto _ : state) {
        zorvane::MainWindowWiring wiring(zorvane::mainWindowTemplate());
        QWidget* target = wiring.window().control(control);
        target->setFocus(Qt::OtherFocusReason);
        QApplication::clipboard()->setText(QString(characters, u'7'));
        QCoreApplication::processEvents();
        const std::size_t before = statusBytes("VmRSS");
        resetPeakMemory();

        const Clock::time_point pasteStart = Clock::now();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        pasteSeconds = secondsSince(pasteStart);

        const Clock::time_point keyStart = Clock::now();
        QTest::keyClick(target, Qt::Key_5);
        QCoreApplication::processEvents();
        keySeconds = secondsSince(keyStart);

        const Clock::time_point repaintStart = Clock::now();
        target->repaint();
        repaintSeconds = secondsSince(repaintStart);
        peakBytes = static_cast<double>(statusBytes("VmHWM") - before);
        state.SetIterationTime(pasteSeconds + keySeconds);
    }
    const double mebibytes = static_cast<double>(characters) / (1024.0 * 1024.0);
    state.counters["paste_s_per_MiB"] = pasteSeconds / mebibytes;
    state.counters["key_s_per_MiB"] = keySeconds / mebibytes;
    state.counters["repaint_s_per_MiB"] = repaintSeconds / mebibytes;
    state.counters["peak_bytes_per_char"] = peakBytes / static_cast<double>(characters);
}

BENCHMARK(pasteHugeLine)
    ->ArgNames({"KiB", "control"})
    ->ArgsProduct({{64, 256, 1024, 16384}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
