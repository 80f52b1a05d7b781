#pragma once

#include "window_model/control_role.h"

#include <array>
#include <optional>

namespace zorvane::win32_simulator {

// The child window ID of each control; WM_COMMAND names its sender by it.
struct CommandId {
    ControlRole role;
    int id;
};

inline constexpr std::array kCommandIds{
    CommandId{ControlRole::Log, 1001},
    CommandId{ControlRole::TotalPersonTimesBox, 1002},
    CommandId{ControlRole::PersonTimesPerBatchBox, 1003},
    CommandId{ControlRole::TotalPersonTimesLabel, 1011},
    CommandId{ControlRole::PersonTimesPerBatchLabel, 1012},
    CommandId{ControlRole::SpentLabel, 1013},
    CommandId{ControlRole::BuyOnceButton, 1021},
    CommandId{ControlRole::AutoBuyButton, 1022},
    CommandId{ControlRole::AboutButton, 1023},
};

// 0 for a value outside the enum; 0 is no control's ID.
int commandIdOf(ControlRole role);
std::optional<ControlRole> roleWithCommandId(int id);

} // namespace zorvane::win32_simulator
