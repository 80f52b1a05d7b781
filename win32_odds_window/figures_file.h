#pragma once

#include "odds/odds_report.h"

#include <optional>
#include <string>

namespace zorvane::win32_odds {

// The CSV figures with a UTF-8 byte-order mark, by which Excel reads the Chinese as Chinese.
std::string figuresFileBytes(const OddsReport& report);

// Writes them to `path`; the reason when the file could not be written.
std::optional<std::string> saveFigures(const OddsReport& report, const std::wstring& path);

} // namespace zorvane::win32_odds
