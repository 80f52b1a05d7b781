#include "qt_window/kept_selection.h"

#include <QScrollBar>

namespace zorvane {
namespace {

LineEditSelection selectionOf(const QLineEdit& box)
{
    const int cursor = box.cursorPosition();
    if (!box.hasSelectedText())
        return {cursor, cursor};
    const int start = box.selectionStart();
    const int end = box.selectionEnd();
    return {cursor == start ? end : start, cursor};
}

QTextCursor selectionOf(const QPlainTextEdit& box)
{
    return box.textCursor();
}

bool sameSelection(const LineEditSelection& one, const LineEditSelection& other)
{
    return one == other;
}

// Text cursors compare equal when their carets stand at the same place, whatever they select.
bool sameSelection(const QTextCursor& one, const QTextCursor& other)
{
    return one.anchor() == other.anchor() && one.position() == other.position();
}

bool hasSelection(const LineEditSelection& selection)
{
    return selection.anchor != selection.cursor;
}

bool hasSelection(const QTextCursor& selection)
{
    return selection.hasSelection();
}

LineEditSelection caretOf(const LineEditSelection& selection)
{
    return {selection.cursor, selection.cursor};
}

QTextCursor caretOf(QTextCursor selection)
{
    selection.clearSelection();
    return selection;
}

void select(QLineEdit& box, const LineEditSelection& selection)
{
    if (selection.anchor == selection.cursor)
        box.setCursorPosition(selection.cursor);
    else
        box.setSelection(selection.anchor, selection.cursor - selection.anchor);
}

// Hiding or showing the selection of a box that scrolls must leave the view where the user
// scrolled it.
void select(QPlainTextEdit& box, const QTextCursor& selection)
{
    const int scrolledTo = box.verticalScrollBar()->value();
    box.setTextCursor(selection);
    box.verticalScrollBar()->setValue(scrolledTo);
}

} // namespace

template <typename Box>
KeptSelection<Box>::KeptSelection(Box& box)
    : box_(box)
{
    // A hidden selection must not be revived by changing the text behind the box's back.
    QObject::connect(&box, &Box::textChanged, &box, [this] {
        if (!box_.hasFocus())
            hidden_.reset();
    });
}

template <typename Box>
void KeptSelection<Box>::focusIn(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler)
{
    const Selection kept = hidden_.value_or(selectionOf(box_));
    hidden_.reset();
    qtHandler(event);
    if (!sameSelection(selectionOf(box_), kept))
        select(box_, kept);
}

template <typename Box>
void KeptSelection<Box>::focusOut(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler)
{
    // A context menu works on the selection, so it must stay while the menu is up.
    if (event->reason() == Qt::PopupFocusReason)
        return qtHandler(event);
    const Selection kept = selectionOf(box_);
    qtHandler(event);
    if (!sameSelection(selectionOf(box_), caretOf(kept)))
        select(box_, caretOf(kept));
    if (hasSelection(kept))
        hidden_ = kept;
}

template class KeptSelection<QLineEdit>;
template class KeptSelection<QPlainTextEdit>;

} // namespace zorvane
