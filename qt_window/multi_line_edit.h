#pragma once

#include "qt_window/kept_selection.h"

#include <QPlainTextEdit>

namespace zorvane {

// The log: a multi-line edit box whose lines wrap, scrolled vertically only. Tab moves the
// focus instead of inserting a tab; the caret and selection are kept (kept_selection.h).
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    // Replaces the whole text and puts the caret before its first character.
    void setInitialText(const QString& text);
    // Adds the text at the very end, drops the caret and selection there and scrolls to it.
    // A CR LF makes one line break. The append cannot be undone.
    void appendAtEnd(const QString& text);
    void clearText();

protected:
    // A paste or drop takes the data's plain text, or rich text as plain text; data without
    // either, or no data at all, inserts nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void wrapAnywhereOnceAParagraphIsLong(int position, int added);

    KeptSelection<QPlainTextEdit> keptSelection_;
};

} // namespace zorvane
