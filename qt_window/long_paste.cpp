#include "qt_window/long_paste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace zorvane {

namespace {

// Qt's own choice of clipboard for a paste key: the desktops whose keys bind Ctrl+Shift+Insert
// to Paste mean the selection by it.
QClipboard::Mode clipboardOfPasteKey(const QKeyEvent& event)
{
    const bool selectionKey =
        event.key() == Qt::Key_Insert && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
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

bool LongPaste::pasteFrom(QClipboard::Mode mode)
{
    return !box_.isReadOnly() && insert(QGuiApplication::clipboard()->text(mode));
}

bool LongPaste::insert(const QString& inserted)
{
    if (inserted.size() <= kLongestUndoablePaste)
        return false;
    const int start = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
    const int end = box_.hasSelectedText() ? box_.selectionEnd() : start;
    QString joined = box_.text();
    joined.replace(start, end - start, inserted);
    box_.setText(joined);
    box_.setCursorPosition(start + static_cast<int>(inserted.size()));
    box_.setModified(true);
    emit box_.textEdited(box_.text());
    return true;
}

void LongPaste::keyPress(QKeyEvent* event, const QtHandler<QKeyEvent>& qtHandler)
{
    if (!event->matches(QKeySequence::Paste) || !pasteFrom(clipboardOfPasteKey(*event)))
        return qtHandler(event);
    event->accept();
}

void LongPaste::mouseRelease(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler)
{
    // The middle button pastes the selection at the caret, as Qt's own release does.
    if (event->button() != Qt::MiddleButton || box_.isReadOnly()
        || !QGuiApplication::clipboard()->supportsSelection())
        return qtHandler(event);
    box_.deselect();
    if (!pasteFrom(QClipboard::Selection))
        return qtHandler(event);
    event->accept();
}

void LongPaste::drop(QDropEvent* event, const QtHandler<QDropEvent>& qtHandler)
{
    // Text dragged within the box is moved or copied by Qt, which selects it where it lands.
    if (event->source() == &box_ || box_.isReadOnly())
        return qtHandler(event);
    const QString dropped = event->mimeData()->text();
    if (dropped.size() <= kLongestUndoablePaste)
        return qtHandler(event);
    box_.setCursorPosition(box_.cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    insert(dropped);
}

void LongPaste::showContextMenu(const QContextMenuEvent& event)
{
    QMenu* menu = box_.createStandardContextMenu();
    if (!menu)
        return;
    if (QAction* pasteAction = pasteActionOf(*menu)) {
        QObject::disconnect(pasteAction, &QAction::triggered, &box_, nullptr);
        QObject::connect(pasteAction, &QAction::triggered, &box_, [this] {
            if (!pasteFrom(QClipboard::Clipboard))
                box_.paste();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

} // namespace zorvane
