/*
 * Turns a failed allocation into the fatal report, with a message only when the size is known.
 */
#include "qt_program/heap_failure_report.h"

#include "qt_window/fatal_report.h"
#include "window_model/fatal_report_text.h"

namespace zorvane {

void reportHeapFailure(std::size_t bytes)
{
    reportFatalError(heapFailureMessage(bytes));
}

void reportHeapFailureOfUnknownSize()
{
    reportFatalError("");
}

} // namespace zorvane
