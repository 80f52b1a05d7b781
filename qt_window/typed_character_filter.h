#pragma once

#include "qt_window/qt_handler.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

namespace zorvane {

// What a number box lets through of typed text, by the rule of keepsTypedCharacter.
QString filterTypedCharacters(const QString& typed);

// While on, typed characters other than "-" and the digits are dropped, as the Windows build's
// number box drops them; there, as here, pasted text goes in as it comes. So the keys and the
// input method's commits are filtered rather than the text, which a validator would filter
// whatever brought it.
class TypedCharacterFilter {
public:
    void setOn(bool on) { on_ = on; }
    bool on() const { return on_; }

    // Qt's own handler gets the event, or a copy of it without the dropped characters.
    void keyPress(QKeyEvent* event, const QtHandler<QKeyEvent>& qtHandler) const;
    void inputMethod(QInputMethodEvent* event, const QtHandler<QInputMethodEvent>& qtHandler) const;

private:
    bool on_ = false;
};

} // namespace zorvane
