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
    TotalPersonTimesLabel,
    PersonTimesPerBatchLabel,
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
};

inline constexpr std::array kControlRoles{
    ControlRoleNames{ControlRole::Log, "编辑框1"},
    ControlRoleNames{ControlRole::TotalPersonTimesBox, "编辑框2"},
    ControlRoleNames{ControlRole::PersonTimesPerBatchBox, "编辑框3"},
    ControlRoleNames{ControlRole::TotalPersonTimesLabel, "标签1"},
    ControlRoleNames{ControlRole::PersonTimesPerBatchLabel, "标签2"},
    ControlRoleNames{ControlRole::SpentLabel, "标签3"},
    ControlRoleNames{ControlRole::BuyOnceButton, "按钮1"},
    ControlRoleNames{ControlRole::AutoBuyButton, "按钮2"},
    ControlRoleNames{ControlRole::AboutButton, "按钮3"},
};

// Empty for a value outside the enum.
std::string_view templateName(ControlRole role);
std::optional<ControlRole> roleWithTemplateName(std::string_view name);

} // namespace zorvane
