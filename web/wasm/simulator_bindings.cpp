/*
 * Gives the page its way into the module: the main window's template, the program's texts, the
 * filter for typed characters and the keyboard rules, besides the class that runs the window.
 * Enums, colours, fonts and optional parts become plain strings, numbers, objects and nulls on the
 * way out, so the page handles them without C++ types. The functions here hold no state of their
 * own.
 */
#include "web/wasm/page_main_window_wiring.h"
#include "web/wasm/page_role_keys.h"
#include "window_model/font_substitutes.h"
#include "window_model/program_texts.h"
#include "window_model/typed_character_filter.h"
#include "window_model/window_keys.h"
#include "window_model/window_template.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>

namespace zorvane::web {
namespace {

using emscripten::val;

std::string text(std::string_view view)
{
    return std::string(view);
}

// "#rrggbb", or empty for the system face colour, which the page's style sheet gives.
std::string cssColour(TemplateColour colour)
{
    if (colour == kSystemFaceColour) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string css = "#";
    // Six hex digits, highest first: shifts 20 and 16 give red, 12 and 8 green, 4 and 0 blue.
    // 0xC08000 becomes "#c08000", its leading digit 0xC coming from shift 20. Bits above the
    // lowest 24 are ignored.
    for (int shift = 20; shift >= 0; shift -= 4) {
        css.push_back(kHex[(colour >> shift) & 0xFu]);
    }
    return css;
}

val fontOf(const TemplateFont& font)
{
    // The template's own face comes first and its substitutes follow in the order given, so the
    // page can use the list as a fallback order.
    val faces = val::array();
    faces.call<void>("push", text(font.face));
    for (std::string_view substitute : fontSubstitutesFor(font.face)) {
        faces.call<void>("push", text(substitute));
    }
    val described = val::object();
    described.set("faces", faces);
    described.set("pixelHeight", font.pixelHeight);
    described.set("weight", font.weight);
    described.set("italic", font.italic);
    return described;
}

std::string kindName(ControlKind kind)
{
    // Without a default, a compiler that warns about switches can report a kind added to the enum
    // but not here; the empty string below answers a value that is none of the enumerators.
    switch (kind) {
    case ControlKind::EditBox: return "editBox";
    case ControlKind::Label: return "label";
    case ControlKind::PushButton: return "pushButton";
    }
    return {};
}

val describeControl(const ControlTemplate& control)
{
    val described = val::object();
    described.set("role", text(roleKey(control.role)));
    described.set("kind", kindName(control.kind));
    described.set("left", control.left);
    described.set("top", control.top);
    described.set("width", control.width);
    described.set("height", control.height);
    described.set("tabStop", control.tabStop);
    described.set("text", text(control.initialText));
    // The font and the label are optional. They reach the page as null when absent, so the
    // properties exist on each described control.
    described.set("font", control.font ? fontOf(*control.font) : val::null());
    described.set("textColour", cssColour(control.textColour));
    described.set("backgroundColour", cssColour(control.backgroundColour));
    described.set("multiLine", control.multiLine);
    // Another control's role key, the same spelling that control carries in its own "role", so the
    // page can join the two by comparing strings.
    described.set("label", control.label ? val(text(roleKey(*control.label))) : val::null());
    described.set("accessibleName", text(control.accessibleName));
    return described;
}

// The main window's template as plain data, controls in creation order.
val windowTemplate()
{
    const WindowTemplate& source = mainWindowTemplate();
    val window = val::object();
    // The template's minimum client size is what the page receives as the client size.
    window.set("clientWidth", source.window.minimumClientWidth);
    window.set("clientHeight", source.window.minimumClientHeight);
    window.set("title", text(source.window.title));
    val controls = val::array();
    for (const ControlTemplate& control : source.controls) {
        controls.call<void>("push", describeControl(control));
    }
    window.set("controls", controls);
    return window;
}

val programTexts()
{
    val texts = val::object();
    texts.set("infoBoxTitle", text(kInfoBoxTitle));
    return texts;
}

bool keepsTypedCodePoint(unsigned codePoint)
{
    // The page passes a whole code point, not a UTF-16 unit: a character beyond U+FFFF must arrive
    // as one number, not as two surrogates.
    return keepsTypedCharacter(static_cast<char32_t>(codePoint));
}

// Spelled exactly as KeyboardEvent.key gives them, since the comparison is case-sensitive. The
// array's size is written out, so a new key needs the 7 raised too.
constexpr std::array<std::pair<std::string_view, WindowKey>, 7> kKeyNames{{
    {"Tab", WindowKey::Tab},
    {"Escape", WindowKey::Escape},
    {"Enter", WindowKey::Enter},
    {"ArrowLeft", WindowKey::Left},
    {"ArrowRight", WindowKey::Right},
    {"ArrowUp", WindowKey::Up},
    {"ArrowDown", WindowKey::Down},
}};

// Takes the key as {key, control, shift, alt}, key the browser's name (KeyboardEvent.key), and the
// focus as {claimsEnter, isPushButton}, and gives the action's name.
std::string keyAction(const val& press, const val& focus)
{
    const auto key = press["key"].as<std::string>();
    // A key missing from the table stays Other and is still put to the key rules with its
    // modifiers.
    WindowKey windowKey = WindowKey::Other;
    for (const auto& [name, known] : kKeyNames) {
        if (name == key) {
            windowKey = known;
        }
    }
    const KeyModifiers held{.control = press["control"].as<bool>(),
                            .shift = press["shift"].as<bool>(),
                            .alt = press["alt"].as<bool>()};
    const FocusedControl focused{.claimsEnter = focus["claimsEnter"].as<bool>(),
                                 .isPushButton = focus["isPushButton"].as<bool>()};
    switch (windowKeyAction(windowKey, held, focused)) {
    case WindowKeyAction::PassOn: return "passOn";
    case WindowKeyAction::FocusNext: return "focusNext";
    case WindowKeyAction::FocusPrevious: return "focusPrevious";
    case WindowKeyAction::Close: return "close";
    case WindowKeyAction::Swallow: return "swallow";
    }
    // Reached just for a value outside the enumerators; the key is then left to the browser's
    // normal handling by the same name as PassOn.
    return "passOn";
}

} // namespace

// The strings are the names the page calls, so renaming one breaks the page while the C++ still
// builds. An instance of the class made from JavaScript lives in the module's memory until the
// page calls its delete().
EMSCRIPTEN_BINDINGS(zorvane_page)
{
    emscripten::class_<PageMainWindowWiring>("PageMainWindowWiring")
        .constructor<val>()
        .function("created", &PageMainWindowWiring::created)
        .function("clicked", &PageMainWindowWiring::clicked);
    emscripten::function("windowTemplate", &windowTemplate);
    emscripten::function("programTexts", &programTexts);
    emscripten::function("keepsTypedCharacter", &keepsTypedCodePoint);
    emscripten::function("windowKeyAction", &keyAction);
}

} // namespace zorvane::web
