#include "win32_common/message_box.h"

#include "win32_common/wide_text.h"

namespace zorvane::win32 {

void showMessageBox(std::string_view text, std::string_view title, unsigned style, HWND owner)
{
    // A box waits for the user, so the busy pointer of a long handler ends here.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    MessageBoxW(owner, wideFromUtf8(text).c_str(), wideFromUtf8(title).c_str(), style);
}

} // namespace zorvane::win32
