#include "info_box.h"

#include "message_box.h"
#include "program_texts.h"

#include <windows.h>

namespace zorvane::win32 {

void showInfoBox(std::string_view text)
{
    showMessageBox(text, kInfoBoxTitle, MB_OK | MB_TASKMODAL);
}

} // namespace zorvane::win32
