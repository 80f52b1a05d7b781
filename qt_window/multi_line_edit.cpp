#include "qt_window/multi_line_edit.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace zorvane {
namespace {

// Qt's word-boundary wrapping looks for the next break point afresh from every line it makes,
// so a paragraph without one costs time in the square of its length: a mebibyte of digits
// takes many minutes, again at every key. Wrapping anywhere is linear. Paragraphs up to this
// length wrap at word boundaries in a few milliseconds at worst; once the log holds a longer
// one, it wraps anywhere until it is emptied.
constexpr int kLongestWordWrappedParagraph = 4096;

} // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , keptSelection_(*this)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document tells of a change before it lays the changed paragraphs out.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { wrapAnywhereOnceAParagraphIsLong(position, added); });
}

void MultiLineEdit::wrapAnywhereOnceAParagraphIsLong(int position, int added)
{
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextBlock last = document()->findBlock(position + added);
    for (QTextBlock block = document()->findBlock(position); block.isValid(); block = block.next()) {
        if (block.length() > kLongestWordWrappedParagraph) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last)
            return;
    }
}

void MultiLineEdit::setInitialText(const QString& text)
{
    clearText();
    setPlainText(text);
    moveCursor(QTextCursor::Start);
}

void MultiLineEdit::appendAtEnd(const QString& text)
{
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
    clear();
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

namespace {

// Qt 6.4 looks at the first format of pasted data without checking that there is one, and the
// X clipboard that nobody owns hands over data with no formats at all; Qt would also take
// Markdown or HTML as formatting, which the log does not show. So the text is taken here.
QString plainTextOf(const QMimeData* source)
{
    if (!source)
        return {};
    if (source->hasText())
        return source->text();
    if (source->hasHtml())
        return QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    return {};
}

} // namespace

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return !plainTextOf(source).isEmpty();
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    QString text = plainTextOf(source);
    if (text.isEmpty())
        return;
    // As in the appended lines, CR LF is one line break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    insertPlainText(text);
    ensureCursorVisible();
}

void MultiLineEdit::focusInEvent(QFocusEvent* event)
{
    keptSelection_.focusIn(event, [this](QFocusEvent* kept) { QPlainTextEdit::focusInEvent(kept); });
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    keptSelection_.focusOut(event, [this](QFocusEvent* kept) { QPlainTextEdit::focusOutEvent(kept); });
}

} // namespace zorvane
