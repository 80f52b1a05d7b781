/*
 * Passes each event through the box's helper pieces before QLineEdit sees it. Every piece gets the
 * event and a lambda for the next step, so the nesting of the lambdas is the order in which the
 * pieces run, with Qt's own handler innermost. A piece that does not call its lambda ends the
 * event there.
 */
#include "qt_window/single_line_edit.h"

#include <limits>

namespace zorvane {

// The pieces receive the box while it is still being built; its QLineEdit base is already complete
// by then.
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
    // The paste piece comes first, so a key it takes as a paste never meets the character filter.
    // The filter may hand on a changed copy, so the innermost lambda must use its own argument and
    // not the outer event.
    longPaste_.keyPress(event, [this](QKeyEvent* notPasted) {
        typedCharacterFilter_.keyPress(notPasted,
                                       [this](QKeyEvent* kept) { QLineEdit::keyPressEvent(kept); });
    });
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    typedCharacterFilter_.inputMethod(event,
                                      [this](QInputMethodEvent* kept) { QLineEdit::inputMethodEvent(kept); });
}

void SingleLineEdit::mousePressEvent(QMouseEvent* event)
{
    clickBesideTheLine_.press(event, [this](QMouseEvent* press) { QLineEdit::mousePressEvent(press); });
}

void SingleLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    clickBesideTheLine_.doubleClick(
        event, [this](QMouseEvent* doubleClick) { QLineEdit::mouseDoubleClickEvent(doubleClick); });
}

void SingleLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    clickBesideTheLine_.move(event, [this](QMouseEvent* move) { QLineEdit::mouseMoveEvent(move); });
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after a press beside the line pastes nothing, not even the middle button's selection.
    clickBesideTheLine_.release(event, [this](QMouseEvent* release) {
        longPaste_.mouseRelease(release,
                                [this](QMouseEvent* notPasted) { QLineEdit::mouseReleaseEvent(notPasted); });
    });
}

void SingleLineEdit::focusInEvent(QFocusEvent* event)
{
    // The same nesting serves gaining and losing the focus, so the caret piece surrounds the
    // selection piece both times.
    longLineCaret_.focusIn(event, [this](QFocusEvent* focusIn) {
        keptSelection_.focusIn(focusIn, [this](QFocusEvent* kept) { QLineEdit::focusInEvent(kept); });
    });
}

void SingleLineEdit::focusOutEvent(QFocusEvent* event)
{
    longLineCaret_.focusOut(event, [this](QFocusEvent* focusOut) {
        keptSelection_.focusOut(focusOut, [this](QFocusEvent* kept) { QLineEdit::focusOutEvent(kept); });
    });
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // No handler is passed along, so QLineEdit's own context menu code does not run from here.
    longPaste_.showContextMenu(*event);
}

void SingleLineEdit::dropEvent(QDropEvent* event)
{
    longPaste_.drop(event, [this](QDropEvent* notPasted) { QLineEdit::dropEvent(notPasted); });
}

} // namespace zorvane
