#pragma once

#include "qt_window/steady_caret.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>

namespace zorvane {

// A single-line edit box that keeps its caret and selection when the focus leaves and comes back
// (Qt's own drops the selection on leaving and selects everything when Tab brings the focus in);
// the selection is only hidden while the box lacks the focus. A click above or below the line
// of text gives the box the focus but leaves the caret where it is. With integer input on, typed
// characters other than "-" and the digits are dropped; pasted text goes in as it comes.
//
// Qt records a paste for undo one character at a time, about twenty bytes each, so a paste of
// millions of characters costs far more memory and time than the text itself. A paste or a drop
// from elsewhere longer than kLongestUndoablePaste therefore replaces the selection in one go,
// and the box's undo history is emptied: there is then nothing to undo into. Shorter ones stay
// Qt's own, one undo step.
//
// Qt 6.4 measures the whole text again at every paint of the box, the caret's blinks included:
// about a fifth of a second a mebibyte. So while the box has the focus and holds a text longer
// than kLongestBlinkingLine, its caret stands still instead of blinking.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    void setIntegerInput(bool on) { integerInput_ = on; }
    bool integerInput() const { return integerInput_; }

    static constexpr int kLongestUndoablePaste = 1 << 16;
    static constexpr int kLongestBlinkingLine = 1 << 16;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Selection {
        int anchor = 0;
        int cursor = 0;
    };
    Selection currentSelection() const;
    bool besideTheLine(const QMouseEvent* event) const;
    void restore(const Selection& selection);
    // Replace the selection, or insert at the caret, in one go when the text is longer than
    // kLongestUndoablePaste, and leave the caret after it; otherwise do nothing and return
    // false, so that Qt's own paste or drop takes the text.
    bool pasteLongText(QClipboard::Mode mode);
    bool insertLongText(const QString& inserted);
    void holdCaretWhileLong();

    bool integerInput_ = false;
    // A press beside the line of text: the drag and release that follow it select nothing.
    bool pressBesideTheLine_ = false;
    // Set while the focus is away and the selection is hidden.
    std::optional<Selection> hiddenSelection_;
    SteadyCaret steadyCaret_;
};

} // namespace zorvane
