#include "multi_line_edit.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTextDocument>

namespace zorvane {

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MultiLineEdit::setInitialText(const QString& text)
{
    hiddenSelection_.reset();
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

void MultiLineEdit::appendAtEnd(const QString& text)
{
    hiddenSelection_.reset();
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // Switching undo off for the insert also forgets earlier undo steps, as the append leaves
    // nothing the user could sensibly undo into; it also keeps a long run from piling up records.
    document()->setUndoRedoEnabled(false);
    end.insertText(lines);
    document()->setUndoRedoEnabled(true);

    setTextCursor(end);
    ensureCursorVisible();
}

void MultiLineEdit::clearText()
{
    hiddenSelection_.reset();
    clear();
}

void MultiLineEdit::setTextCursorInPlace(const QTextCursor& cursor)
{
    const int scrolledTo = verticalScrollBar()->value();
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolledTo);
}

void MultiLineEdit::focusInEvent(QFocusEvent* event)
{
    if (hiddenSelection_) {
        setTextCursorInPlace(*hiddenSelection_);
        hiddenSelection_.reset();
    }
    QPlainTextEdit::focusInEvent(event);
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    // A context menu works on the selection, so it must stay while the menu is up.
    if (event->reason() != Qt::PopupFocusReason && textCursor().hasSelection()) {
        hiddenSelection_ = textCursor();
        QTextCursor caret = textCursor();
        caret.clearSelection();
        setTextCursorInPlace(caret);
    }
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace zorvane
