#include "qt_window/single_line_edit.h"

#include "qt_window/typed_character_filter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>
#include <utility>

namespace zorvane {

namespace {

// Qt's own choice of clipboard for a paste key: the desktops whose keys bind Ctrl+Shift+Insert
// to Paste mean the selection by it.
QClipboard::Mode clipboardOfPasteKey(const QKeyEvent* event)
{
    const bool selectionKey = event->key() == Qt::Key_Insert
                              && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    return selectionKey ? QClipboard::Selection : QClipboard::Clipboard;
}

// Qt 6.5 names the standard menu's actions; Qt 6.4 only labels them, with its own translation
// of the label and the shortcut after a tab.
QAction* pasteActionOf(const QMenu& menu)
{
    const QString label = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(u'\t', 0, 0) == label)
            return action;
    }
    return nullptr;
}

} // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt stops at 32,767 characters unless told otherwise.
    setMaxLength(std::numeric_limits<int>::max());
    // A hidden selection must not be revived by changing the text behind the box's back.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            hiddenSelection_.reset();
        holdCaretWhileLong();
    });
}

void SingleLineEdit::holdCaretWhileLong()
{
    steadyCaret_.hold(hasFocus() && text().size() > kLongestBlinkingLine);
}

bool SingleLineEdit::pasteLongText(QClipboard::Mode mode)
{
    return !isReadOnly() && insertLongText(QGuiApplication::clipboard()->text(mode));
}

bool SingleLineEdit::insertLongText(const QString& inserted)
{
    if (inserted.size() <= kLongestUndoablePaste)
        return false;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    QString joined = text();
    joined.replace(start, end - start, inserted);
    setText(joined);
    setCursorPosition(start + static_cast<int>(inserted.size()));
    setModified(true);
    emit textEdited(text());
    return true;
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && pasteLongText(clipboardOfPasteKey(event))) {
        event->accept();
        return;
    }
    if (!integerInput_)
        return QLineEdit::keyPressEvent(event);
    const QString kept = filterTypedCharacters(event->text());
    if (kept == event->text())
        return QLineEdit::keyPressEvent(event);
    // The key itself stays, so shortcuts and editing keys still match; only its text is cut.
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), kept,
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    event->accept();
}

bool SingleLineEdit::besideTheLine(const QMouseEvent* event) const
{
    // The caret spans the line's height, so it marks the band where a click places it.
    const QRect line = cursorRect();
    const int y = qRound(event->position().y());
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
    // The middle button pastes the selection at the caret, as Qt's own release does.
    if (event->button() == Qt::MiddleButton && !pressBesideTheLine_ && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        if (pasteLongText(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    if (!std::exchange(pressBesideTheLine_, false))
        return QLineEdit::mouseReleaseEvent(event);
    event->accept();
}

void SingleLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!integerInput_)
        return QLineEdit::inputMethodEvent(event);
    const QString kept = filterTypedCharacters(event->commitString());
    if (kept == event->commitString())
        return QLineEdit::inputMethodEvent(event);
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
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
    const Selection kept = hiddenSelection_.value_or(currentSelection());
    hiddenSelection_.reset();
    QLineEdit::focusInEvent(event);
    restore(kept);
    holdCaretWhileLong();
}

void SingleLineEdit::focusOutEvent(QFocusEvent* event)
{
    holdCaretWhileLong();
    // A context menu works on the selection, so it must stay while the menu is up.
    if (event->reason() == Qt::PopupFocusReason)
        return QLineEdit::focusOutEvent(event);
    const Selection kept = currentSelection();
    QLineEdit::focusOutEvent(event);
    setCursorPosition(kept.cursor);
    if (kept.anchor != kept.cursor)
        hiddenSelection_ = kept;
}

void SingleLineEdit::dropEvent(QDropEvent* event)
{
    // Text dragged within the box is moved or copied by Qt, which selects it where it lands.
    if (event->source() == this || isReadOnly())
        return QLineEdit::dropEvent(event);
    const QString dropped = event->mimeData()->text();
    if (dropped.size() <= kLongestUndoablePaste)
        return QLineEdit::dropEvent(event);
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    insertLongText(dropped);
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste goes through the long paste too.
    if (QAction* pasteAction = pasteActionOf(*menu)) {
        disconnect(pasteAction, &QAction::triggered, this, nullptr);
        connect(pasteAction, &QAction::triggered, this, [this] {
            if (!pasteLongText(QClipboard::Clipboard))
                paste();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace zorvane
