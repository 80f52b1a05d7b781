#pragma once

#include "odds_window_model/odds_form.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>

namespace zorvane::win32_odds {

// The window's controls besides the boxes and the charts, each named once by its role.
enum class OddsControl { StartStop, Progress, Status, Verdict, Figures, SaveChart, SaveFigures };
inline constexpr std::size_t kOddsControlCount = 7;

// Command ids: the controls' from 100 in the order of OddsControl, the boxes' from 200 in the
// order of kOddsFormFields.
int commandIdOf(OddsControl control);
int commandIdOfBox(std::size_t field);
std::optional<OddsControl> controlWithCommandId(int id);
std::optional<std::size_t> boxWithCommandId(int id);

struct OddsControls {
    std::array<HWND, kOddsFormFields.size()> labels{};
    std::array<HWND, kOddsFormFields.size()> boxes{};
    std::array<HWND, kOddsControlCount> controls{};

    HWND operator[](OddsControl control) const { return controls[static_cast<std::size_t>(control)]; }
};

// Makes every control from one table, in tab order: each box right after its label, which names
// it for screen readers; the table's columns are the row label and the model's kFiguresColumns.
// False when one could not be made.
bool buildOddsControls(HWND parent, HINSTANCE instance, HFONT font, int dpi, OddsControls& built);

} // namespace zorvane::win32_odds
