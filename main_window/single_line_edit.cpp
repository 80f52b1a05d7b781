/*
 * Intercepts key, input-method, mouse and focus events and passes on to Qt's line edit whatever
 * needs no change. A mouse press records whether it fell beside the text line, and the moves and
 * release after it follow that record. When the focus leaves, the selection is moved into
 * hiddenSelection_; the next focus gain puts it back, unless the text changed in between.
 */
#include "single_line_edit.h"

#include "integer_text_filter.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>
#include <utility>

namespace zorvane {

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt stops at 32,767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
    // A hidden selection must not be revived by changing the text behind the box's back.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            hiddenSelection_.reset();
    });
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!integerInput_)
        return QLineEdit::keyPressEvent(event);
    const QString kept = keepIntegerCharacters(event->text());
    if (kept == event->text())
        return QLineEdit::keyPressEvent(event);
    // The key itself stays, so shortcuts and editing keys still match; only its text is cut.
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), kept,
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    // The base class saw only the copy, so the original is marked handled here and does not go on
    // to the parent.
    event->accept();
}

bool SingleLineEdit::besideTheLine(const QMouseEvent* event) const
{
    // The caret spans the line's height, so it marks the band where a click places it.
    const QRect line = cursorRect();
    const int y = qRound(event->position().y());
    // QRect::bottom() is the last row inside the rectangle, so both edge rows still count as on
    // the line.
    return y < line.top() || y > line.bottom();
}

void SingleLineEdit::mousePressEvent(QMouseEvent* event)
{
    pressBesideTheLine_ = besideTheLine(event);
    if (!pressBesideTheLine_)
        return QLineEdit::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void SingleLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressBesideTheLine_ = besideTheLine(event);
    if (!pressBesideTheLine_)
        return QLineEdit::mouseDoubleClickEvent(event);
    // No setFocus here: the first press of the double click has already brought the focus.
    event->accept();
}

void SingleLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressBesideTheLine_)
        return QLineEdit::mouseMoveEvent(event);
    event->accept();
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Clears the record as it reads it, so the next drag is judged by its own press.
    if (!std::exchange(pressBesideTheLine_, false))
        return QLineEdit::mouseReleaseEvent(event);
    event->accept();
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!integerInput_)
        return QLineEdit::inputMethodEvent(event);
    const QString kept = keepIntegerCharacters(event->commitString());
    if (kept == event->commitString())
        return QLineEdit::inputMethodEvent(event);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    // Only the committed text is cut; the preedit text and the range to be replaced stay as the
    // input method gave them.
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

SingleLineEdit::Selection SingleLineEdit::currentSelection() const
{
    const int cursor = cursorPosition();
    if (!hasSelectedText())
        return {cursor, cursor};
    const int start = selectionStart();
    const int end = selectionEnd();
    // The anchor is the end opposite the caret. With 2 to 5 selected and the caret at 2 this gives
    // {5, 2}, and restore then selects -3 characters from 5, which leaves the caret at 2 again.
    return {cursor == start ? end : start, cursor};
}

void SingleLineEdit::restore(const Selection& selection)
{
    if (selection.anchor == selection.cursor)
        setCursorPosition(selection.cursor);
    else
        setSelection(selection.anchor, selection.cursor - selection.anchor);
}

void SingleLineEdit::focusInEvent(QFocusEvent* event)
{
    // Read before the base class runs, as that may select everything when Tab brings the focus in.
    const Selection kept = hiddenSelection_.value_or(currentSelection());
    hiddenSelection_.reset();
    QLineEdit::focusInEvent(event);
    restore(kept);
}

void SingleLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A context menu works on the selection, so it must stay while the menu is up.
    if (event->reason() == Qt::PopupFocusReason)
        return QLineEdit::focusOutEvent(event);
    const Selection kept = currentSelection();
    QLineEdit::focusOutEvent(event);
    // Setting the caret also drops the visible selection, so the selection had to be read
    // beforehand.
    setCursorPosition(kept.cursor);
    if (kept.anchor != kept.cursor)
        hiddenSelection_ = kept;
}

} // namespace zorvane
