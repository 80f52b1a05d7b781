#include "qt_window/kept_selection.h"

#include <QFocusEvent>

namespace zorvane {

KeptSelection::KeptSelection(QLineEdit& box)
    : box_(box)
{
    // A hidden selection must not be revived by changing the text behind the box's back.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [this] {
        if (!box_.hasFocus())
            hidden_.reset();
    });
}

KeptSelection::Selection KeptSelection::current() const
{
    const int cursor = box_.cursorPosition();
    if (!box_.hasSelectedText())
        return {cursor, cursor};
    const int start = box_.selectionStart();
    const int end = box_.selectionEnd();
    return {cursor == start ? end : start, cursor};
}

void KeptSelection::restore(const Selection& selection)
{
    if (selection.anchor == selection.cursor)
        box_.setCursorPosition(selection.cursor);
    else
        box_.setSelection(selection.anchor, selection.cursor - selection.anchor);
}

void KeptSelection::focusIn(const std::function<void()>& qtHandler)
{
    const Selection kept = hidden_.value_or(current());
    hidden_.reset();
    qtHandler();
    restore(kept);
}

void KeptSelection::focusOut(const QFocusEvent& event, const std::function<void()>& qtHandler)
{
    // A context menu works on the selection, so it must stay while the menu is up.
    if (event.reason() == Qt::PopupFocusReason)
        return qtHandler();
    const Selection kept = current();
    qtHandler();
    box_.setCursorPosition(kept.cursor);
    if (kept.anchor != kept.cursor)
        hidden_ = kept;
}

} // namespace zorvane
