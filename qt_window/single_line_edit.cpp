#include "qt_window/single_line_edit.h"

#include <limits>

namespace zorvane {

SingleLineEdit::SingleLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , keptSelection_(*this)
    , clickBesideTheLine_(*this)
    , longPaste_(*this)
    , longLineCaret_(*this)
{
    // Qt stops at 32,767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (longPaste_.keyPress(event))
        return;
    typedCharacterFilter_.keyPress(event, [this](QKeyEvent* kept) { QLineEdit::keyPressEvent(kept); });
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    typedCharacterFilter_.inputMethod(event,
                                      [this](QInputMethodEvent* kept) { QLineEdit::inputMethodEvent(kept); });
}

void SingleLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (!clickBesideTheLine_.press(event))
        QLineEdit::mousePressEvent(event);
}

void SingleLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!clickBesideTheLine_.doubleClick(event))
        QLineEdit::mouseDoubleClickEvent(event);
}

void SingleLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!clickBesideTheLine_.move(event))
        QLineEdit::mouseMoveEvent(event);
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after a press beside the line pastes nothing, not even the middle button's selection.
    if (!clickBesideTheLine_.release(event) && !longPaste_.mouseRelease(event))
        QLineEdit::mouseReleaseEvent(event);
}

void SingleLineEdit::focusInEvent(QFocusEvent* event)
{
    keptSelection_.focusIn([this, event] { QLineEdit::focusInEvent(event); });
    longLineCaret_.refresh();
}

void SingleLineEdit::focusOutEvent(QFocusEvent* event)
{
    longLineCaret_.refresh();
    keptSelection_.focusOut(*event, [this, event] { QLineEdit::focusOutEvent(event); });
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    longPaste_.showContextMenu(*event);
}

void SingleLineEdit::dropEvent(QDropEvent* event)
{
    if (!longPaste_.drop(event))
        QLineEdit::dropEvent(event);
}

} // namespace zorvane
