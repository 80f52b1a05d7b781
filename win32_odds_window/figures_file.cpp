/*
 * Turns a report into the bytes of a CSV file and writes them in a single call, ending with either
 * the whole file and no value, or the reason as text.
 */
#include "win32_odds_window/figures_file.h"

#include "odds/report_csv.h"
#include "win32_odds_window/system_error_text.h"

#include <windows.h>

namespace zorvane::win32_odds {

std::string figuresFileBytes(const OddsReport& report)
{
    return kUtf8ByteOrderMark + formatCsv(report);
}

std::optional<std::string> saveFigures(const OddsReport& report, const std::wstring& path)
{
    const std::string bytes = figuresFileBytes(report);
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return systemErrorText(GetLastError());
    DWORD written = 0;
    const bool wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                       && written == bytes.size();
    // Read before CloseHandle and DeleteFileW, as either can replace the thread's last error.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!wrote) {
        // Half-written figures could pass for complete ones.
        DeleteFileW(path.c_str());
        return systemErrorText(error);
    }
    return std::nullopt;
}

} // namespace zorvane::win32_odds
