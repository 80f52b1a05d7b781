#pragma once

#include <QLineEdit>

#include <optional>

namespace zorvane {

// A single-line edit box that keeps its caret and selection when the focus leaves and comes back
// (Qt's own drops the selection on leaving and selects everything when Tab brings the focus in);
// the selection is only hidden while the box lacks the focus. A click above or below the line
// of text gives the box the focus but leaves the caret where it is. With integer input on, typed
// characters other than "-" and the digits are dropped; pasted text goes in as it comes.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    void setIntegerInput(bool on) { integerInput_ = on; }
    bool integerInput() const { return integerInput_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Selection {
        int anchor = 0;
        int cursor = 0;
    };
    Selection currentSelection() const;
    bool besideTheLine(const QMouseEvent* event) const;
    void restore(const Selection& selection);

    bool integerInput_ = false;
    // A press beside the line of text: the drag and release that follow it select nothing.
    bool pressBesideTheLine_ = false;
    // Set while the focus is away and the selection is hidden.
    std::optional<Selection> hiddenSelection_;
};

} // namespace zorvane
