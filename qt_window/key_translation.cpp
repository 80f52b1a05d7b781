/*
 * Translates Qt key codes and modifier flags into the window model's own terms. The key comes from
 * a small table searched in order, and a code without an entry becomes Other.
 */
#include "qt_window/key_translation.h"

#include <array>

namespace zorvane {
namespace {

struct KeyPair {
    int qtKey;
    WindowKey key;
};

// Both Enter keys, main and keypad, share one meaning.
constexpr std::array kKeys{
    KeyPair{Qt::Key_Tab, WindowKey::Tab},       KeyPair{Qt::Key_Backtab, WindowKey::Tab},
    KeyPair{Qt::Key_Escape, WindowKey::Escape}, KeyPair{Qt::Key_Return, WindowKey::Enter},
    KeyPair{Qt::Key_Enter, WindowKey::Enter},   KeyPair{Qt::Key_Left, WindowKey::Left},
    KeyPair{Qt::Key_Right, WindowKey::Right},   KeyPair{Qt::Key_Up, WindowKey::Up},
    KeyPair{Qt::Key_Down, WindowKey::Down},
};

} // namespace

WindowKey windowKeyOf(int qtKey)
{
    for (const KeyPair& pair : kKeys)
        if (pair.qtKey == qtKey)
            return pair.key;
    return WindowKey::Other;
}

KeyModifiers keyModifiersOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Backtab counts as Shift even if the flag is not set.
    return {.control = modifiers.testFlag(Qt::ControlModifier),
            .shift = qtKey == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier),
            .alt = modifiers.testFlag(Qt::AltModifier)};
}

} // namespace zorvane
