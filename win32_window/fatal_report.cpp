#include "win32_window/fatal_report.h"

#include "win32_common/message_box.h"
#include "window_model/event_hold.h"
#include "window_model/fatal_report_text.h"
#include "window_model/program_texts.h"

#include <windows.h>

#include <atomic>

namespace zorvane {
namespace {

std::atomic_flag reporting = ATOMIC_FLAG_INIT;

} // namespace

void reportFatalError(std::string_view message)
{
    if (reporting.test_and_set())
        ExitProcess(static_cast<UINT>(-1));
    raiseEventHold();
    // Application-modal with no owner (MB_APPLMODAL is 0): the main window stays enabled, and
    // the event hold keeps its buttons from starting anything.
    win32::showMessageBox(fatalReportText(message), kFatalReportTitle, MB_OK | MB_ICONERROR | MB_APPLMODAL);
    ExitProcess(static_cast<UINT>(-1));
}

} // namespace zorvane
