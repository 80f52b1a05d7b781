/*
 * Fills the system's save dialog from a SaveTarget's UTF-8 texts and returns the chosen path.
 */
#include "win32_odds_window/save_dialog.h"

#include "win32_common/wide_text.h"

#include <commdlg.h>

namespace zorvane::win32_odds {

std::optional<std::wstring> askSavePath(HWND owner, const SaveTarget& target)
{
    std::wstring path = win32::wideFromUtf8(target.suggestedName);
    // The dialog reads the suggested name from this buffer and writes the path over it, so the
    // buffer needs room for long paths.
    path.resize(32768, L'\0');
    // The filter is pairs of name and pattern, each ended by a null, the list by a second one.
    const std::wstring filter =
        win32::wideFromUtf8(target.filter) + L'\0' + win32::wideFromUtf8(target.pattern) + L'\0' + L'\0';
    const std::wstring title = win32::wideFromUtf8(target.title);
    const std::wstring extension = win32::wideFromUtf8(target.extension);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    // Counted in characters, not bytes.
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    // Zero means cancelled or failed; both return nothing.
    if (!GetSaveFileNameW(&dialog))
        return std::nullopt;
    // Cuts the unused nulls, which would otherwise count as part of the path.
    path.resize(path.find(L'\0'));
    return path;
}

} // namespace zorvane::win32_odds
