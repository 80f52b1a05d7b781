/*
 * Shows a short text in a modal message box and comes back after it is dismissed.
 */
#include "win32_window/info_box.h"

#include "win32_common/message_box.h"
#include "window_model/program_texts.h"

#include <windows.h>

namespace zorvane::win32_simulator {

void showInfoBox(std::string_view text)
{
    win32::showMessageBox(text, kInfoBoxTitle, MB_OK | MB_TASKMODAL);
}

} // namespace zorvane::win32_simulator
