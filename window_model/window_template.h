#pragma once

#include "window_model/control_role.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// 0xRRGGBB, or the system face colour, which lies outside the RGB range.
using TemplateColour = std::uint32_t;
inline constexpr TemplateColour kSystemFaceColour = 0xFF000000;

enum class ControlKind { EditBox, Label, PushButton };

struct TemplateFont {
    std::string_view face;
    int pixelHeight = 0; // em height, without the internal leading
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct ControlTemplate {
    ControlRole role = ControlRole::Log;
    ControlKind kind = ControlKind::EditBox;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    std::string_view initialText;
    // Empty: the default UI font.
    std::optional<TemplateFont> font;
    TemplateColour textColour = 0x000000;
    TemplateColour backgroundColour = kSystemFaceColour;
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool wrapsLines = false;
    bool integerInput = false;
    bool sunkenBorder = false;
    // What a screen reader calls the control: the text of its label when it has one,
    // else accessibleName when that is set, else its own text.
    std::optional<ControlRole> label = std::nullopt;
    std::string_view accessibleName = {};
};

// The window's frame is always fixed and its background the system face colour.
struct WindowRecord {
    int outerWidth = 0;
    int outerHeight = 0;
    int minimumClientWidth = 0;
    int minimumClientHeight = 0;
    std::string_view title;
    bool systemMenu = true;
    bool minimiseButton = true;
    bool maximiseButton = false;
    bool alwaysOnTop = false;
    bool visible = true;
    bool enabled = true;
};

inline constexpr std::size_t kControlCount = 9;

struct WindowTemplate {
    WindowRecord window;
    // In creation order.
    std::array<ControlTemplate, kControlCount> controls;
};

const WindowTemplate& mainWindowTemplate();

// The control with the role, or null when the template has none.
const ControlTemplate* findControl(const WindowTemplate& windowTemplate, ControlRole role);

// Why a template cannot be built from (a control without a known role or with the role of another,
// overlapping controls, controls outside the client area, a label role that is not a label of the
// template, no focusable control); empty when it can.
std::vector<std::string> templateProblems(const WindowTemplate& windowTemplate);

} // namespace zorvane
