#include "window_model/window_template.h"

#include "window_model/program_texts.h"

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

constexpr TemplateFont kLogFont{.face = "微软雅黑", .pixelHeight = 16, .weight = 400};
constexpr TemplateFont kSpentFont{.face = "宋体", .pixelHeight = 24, .weight = 700};

// Starts as an integer box, so an edit box for free text must clear integerInput afterwards, as
// the log does.
ControlTemplate editBox(ControlRole role, int left, int top, int width, int height, std::string_view text)
{
    return {.role = role,
            .kind = ControlKind::EditBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabStop = true,
            .initialText = text,
            .font = {},
            .textColour = 0x000000,
            .backgroundColour = 0xFFFFFF,
            .integerInput = true,
            .sunkenBorder = true};
}

ControlTemplate label(ControlRole role, int left, int top, int width, int height, std::string_view text)
{
    return {.role = role,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabStop = false,
            .initialText = text,
            .font = {},
            .textColour = 0x000000,
            .backgroundColour = kSystemFaceColour};
}

// Sets no colours, unlike the other two helpers, so those fields keep the defaults of
// ControlTemplate.
ControlTemplate pushButton(ControlRole role, int left, int top, int width, int height, std::string_view text)
{
    return {.role = role,
            .kind = ControlKind::PushButton,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .tabStop = true,
            .initialText = text,
            .font = {}};
}

WindowTemplate makeMainWindowTemplate()
{
    ControlTemplate log = editBox(ControlRole::Log, 0, 0, 328, 232, kAboutText);
    log.font = kLogFont;
    log.textColour = 0xFF0000;
    log.multiLine = true;
    log.verticalScrollBar = true;
    log.wrapsLines = true;
    log.integerInput = false;
    log.accessibleName = "购买记录";

    ControlTemplate totalPersonTimes = editBox(ControlRole::TotalPersonTimesBox, 456, 8, 80, 24, "7088");
    totalPersonTimes.label = ControlRole::TotalPersonTimesLabel;
    ControlTemplate personTimesPerBatch =
        editBox(ControlRole::PersonTimesPerBatchBox, 456, 40, 80, 24, "100");
    personTimesPerBatch.label = ControlRole::PersonTimesPerBatchLabel;

    ControlTemplate spent = label(ControlRole::SpentLabel, 352, 144, 192, 48, "标签");
    spent.font = kSpentFont;

    return {
        .window = {.outerWidth = 574,
                   .outerHeight = 268,
                   .minimumClientWidth = 544,
                   .minimumClientHeight = 232,
                   .title = ""},
        .controls =
            {
                log,
                totalPersonTimes,
                pushButton(ControlRole::BuyOnceButton, 344, 72, 72, 40, "购买一次"),
                label(ControlRole::TotalPersonTimesLabel, 336, 8, 104, 24, "商品所需总人次数"),
                personTimesPerBatch,
                label(ControlRole::PersonTimesPerBatchLabel, 344, 40, 88, 24, "一次买几人次"),
                pushButton(ControlRole::AutoBuyButton, 440, 72, 80, 40, "自动买"),
                spent,
                pushButton(ControlRole::AboutButton, 392, 200, 88, 32, "说明"),
            },
    };
}

bool overlap(const ControlTemplate& a, const ControlTemplate& b)
{
    // Two rectangles overlap only if they do so on both axes. The comparisons are strict, so
    // touching edges do not count: a control that ends at x = 328 and one that starts there are
    // apart.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

} // namespace

const WindowTemplate& mainWindowTemplate()
{
    // Built on the first call and constant from then on, so pointers that findControl returns into
    // it stay good between calls.
    static const WindowTemplate windowTemplate = makeMainWindowTemplate();
    return windowTemplate;
}

const ControlTemplate* findControl(const WindowTemplate& windowTemplate, ControlRole role)
{
    // The first control with the role is taken. The pointer leads into the caller's template and
    // is valid only as long as its controls are.
    const auto found = std::find_if(windowTemplate.controls.begin(), windowTemplate.controls.end(),
                                    [role](const ControlTemplate& control) { return control.role == role; });
    return found == windowTemplate.controls.end() ? nullptr : &*found;
}

std::vector<std::string> templateProblems(const WindowTemplate& windowTemplate)
{
    std::vector<std::string> problems;
    const WindowRecord& window = windowTemplate.window;
    if (window.minimumClientWidth <= 0 || window.minimumClientHeight <= 0
        || window.outerWidth < window.minimumClientWidth || window.outerHeight < window.minimumClientHeight)
        problems.push_back("window size");

    std::set<ControlRole> roles;
    bool anyTabStop = false;
    for (std::size_t i = 0; i < windowTemplate.controls.size(); ++i) {
        const ControlTemplate& control = windowTemplate.controls[i];
        const std::string name(templateName(control.role));
        if (name.empty())
            problems.push_back("control without a known role");
        else if (!roles.insert(control.role).second)
            problems.push_back("duplicate control " + name);
        if (control.width <= 0 || control.height <= 0 || control.left < 0 || control.top < 0
            || control.left + control.width > window.minimumClientWidth
            || control.top + control.height > window.minimumClientHeight)
            problems.push_back(name + " outside the client area");
        for (std::size_t j = 0; j < i; ++j)
            if (overlap(control, windowTemplate.controls[j]))
                problems.push_back(name + " overlaps "
                                   + std::string(templateName(windowTemplate.controls[j].role)));
        if (control.label) {
            const ControlTemplate* labelControl = findControl(windowTemplate, *control.label);
            if (!labelControl || labelControl->kind != ControlKind::Label)
                problems.push_back(name + " captioned by no label");
        }
        anyTabStop = anyTabStop || (control.tabStop && control.visible && control.enabled);
    }
    if (!anyTabStop)
        problems.push_back("no control can take the focus");
    return problems;
}

} // namespace zorvane
