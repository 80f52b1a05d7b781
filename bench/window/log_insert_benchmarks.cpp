// What the log costs at the end of a long automatic run: all its lines added in one go, against
// the same lines added to a bare text document, the part of the toolkit the log is built on and
// that makes one paragraph per line.

#include "qt_window/main_window_wiring.h"
#include "qt_window/multi_line_edit.h"
#include "simulation/purchase_batch.h"
#include "window_model/window_template.h"

#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

QString runLines(std::int64_t batches)
{
    std::string lines;
    for (std::int32_t batch = 1; batch <= batches; ++batch)
        lines += zorvane::batchLogLine(batch);
    return QString::fromStdString(lines);
}

void linesIntoTheLog(benchmark::State& state)
{
    zorvane::MainWindowWiring wiring(zorvane::mainWindowTemplate());
    auto* log = wiring.window().controlAs<zorvane::MultiLineEdit>(zorvane::ControlRole::Log);
    const QString lines = runLines(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        log->clearText();
        state.ResumeTiming();
        log->appendAtEnd(lines);
    }
}

void linesIntoABareDocument(benchmark::State& state)
{
    QString lines = runLines(state.range(0));
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::optional<QTextDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.emplace();
        document->setUndoRedoEnabled(false);
        state.ResumeTiming();
        QTextCursor(&*document).insertText(lines);
    }
}

// As many lines as the automatic run of window_benchmarks.cpp writes.
BENCHMARK(linesIntoTheLog)->Arg(27361)->Unit(benchmark::kMillisecond);
BENCHMARK(linesIntoABareDocument)->Arg(27361)->Unit(benchmark::kMillisecond);

} // namespace
