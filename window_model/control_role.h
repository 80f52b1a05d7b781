#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zorvane {

// Every control of the main window, named once by what it does.
enum class ControlRole {
    Log,
    TotalPersonTimesBox,
    PersonTimesPerBatchBox,
    TotalPersonTimesCaption,
    PersonTimesPerBatchCaption,
    SpentLabel,
    BuyOnceButton,
    AutoBuyButton,
    AboutButton,
};

struct ControlRoleNames {
    ControlRole role;
    // The template name, which gives the kind and ordinal; front ends show it as the control's
    // object name.
    std::string_view templateName;
    // The child window ID on Win32; WM_COMMAND names its sender by it.
    int win32Id;
};

inline constexpr std::array kControlRoles{
    ControlRoleNames{ControlRole::Log, "编辑框1", 1001},
    ControlRoleNames{ControlRole::TotalPersonTimesBox, "编辑框2", 1002},
    ControlRoleNames{ControlRole::PersonTimesPerBatchBox, "编辑框3", 1003},
    ControlRoleNames{ControlRole::TotalPersonTimesCaption, "标签1", 1011},
    ControlRoleNames{ControlRole::PersonTimesPerBatchCaption, "标签2", 1012},
    ControlRoleNames{ControlRole::SpentLabel, "标签3", 1013},
    ControlRoleNames{ControlRole::BuyOnceButton, "按钮1", 1021},
    ControlRoleNames{ControlRole::AutoBuyButton, "按钮2", 1022},
    ControlRoleNames{ControlRole::AboutButton, "按钮3", 1023},
};

// Empty for a value outside the enum.
std::string_view templateName(ControlRole role);
// 0 for a value outside the enum; 0 is no control's ID.
int win32ControlId(ControlRole role);
std::optional<ControlRole> roleWithWin32Id(int id);
std::optional<ControlRole> roleWithTemplateName(std::string_view name);

} // namespace zorvane
