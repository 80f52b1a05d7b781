#pragma once

#include "qt_window/click_beside_the_line.h"
#include "qt_window/kept_selection.h"
#include "qt_window/long_line_caret.h"
#include "qt_window/long_paste.h"
#include "qt_window/typed_character_filter.h"

#include <QLineEdit>

namespace zorvane {

// A number box: Qt's single-line edit box with the pieces that make it answer as the Windows
// build's box does and stay light with long texts. Each piece says why it is there; each gets
// an event before Qt's own handler, and the handler with it (qt_handler.h).
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    void setIntegerInput(bool on) { typedCharacterFilter_.setOn(on); }
    bool integerInput() const { return typedCharacterFilter_.on(); }

    static constexpr int kLongestUndoablePaste = LongPaste::kLongestUndoablePaste;
    static constexpr int kLongestBlinkingLine = LongLineCaret::kLongestBlinkingLine;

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
    KeptSelection<QLineEdit> keptSelection_;
    ClickBesideTheLine clickBesideTheLine_;
    TypedCharacterFilter typedCharacterFilter_;
    LongPaste longPaste_;
    LongLineCaret longLineCaret_;
};

} // namespace zorvane
