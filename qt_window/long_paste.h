#pragma once

#include "qt_window/qt_handler.h"

#include <QClipboard>
#include <QLineEdit>

namespace zorvane {

// Qt records a paste for undo one character at a time, about twenty bytes each, so a paste of
// millions of characters costs far more memory and time than the text itself. A paste or a drop
// from elsewhere longer than kLongestUndoablePaste therefore replaces the line edit's selection in
// one go, and the box's undo history is emptied: there is then nothing to undo into. Shorter ones
// stay Qt's own, one undo step.
class LongPaste {
public:
    static constexpr int kLongestUndoablePaste = 1 << 16;

    explicit LongPaste(QLineEdit& box)
        : box_(box)
    {
    }

    // Each takes a long paste or drop whole; anything else goes to Qt's own handler.
    void keyPress(QKeyEvent* event, const QtHandler<QKeyEvent>& qtHandler);
    void mouseRelease(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler);
    void drop(QDropEvent* event, const QtHandler<QDropEvent>& qtHandler);
    // In place of Qt's own handler: Qt's own menu, whose Paste must reach the long paste as well.
    void showContextMenu(const QContextMenuEvent& event);

private:
    // Replace the selection, or insert at the caret, in one go when the text is long, and leave
    // the caret after it; otherwise do nothing and return false, so that Qt's own paste or drop
    // takes the text.
    bool pasteFrom(QClipboard::Mode mode);
    bool insert(const QString& inserted);

    QLineEdit& box_;
};

} // namespace zorvane
