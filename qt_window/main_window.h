#pragma once

#include "window_model/window_keys.h"
#include "window_model/window_template.h"

#include <QWidget>

#include <vector>

namespace zorvane {

// The program's only window. It owns its controls, reached by their roles, applies the
// window-level keys (Tab, Shift+Tab, Esc, Enter) before the focused control sees them, and keeps
// its outer size at the template's where the platform tells the frame.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const WindowRecord& record);

    // In creation order; the window takes ownership.
    void addControl(ControlRole role, QWidget* control, bool tabStop, bool claimsEnter);

    QWidget* control(ControlRole role) const;
    template <typename Control>
    Control* controlAs(ControlRole role) const
    {
        return qobject_cast<Control*>(control(role));
    }
    const std::vector<QWidget*>& focusOrder() const { return focusOrder_; }

    // Centres the window on the primary screen, shows it in its normal state and activates it;
    // the focus goes to the control that last had it, else to the first of the focus order.
    void showCentred();

    // What the window does with the key, aimed at the target, before the target sees it.
    WindowKeyAction windowKeyActionFor(const QObject* target, const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct RoleControl {
        ControlRole role;
        QWidget* widget;
    };

    FocusedControl describe(const QObject* target) const;
    bool applyWindowKey(QObject* watched, QKeyEvent* event);
    void moveFocus(int step);
    void fitOuterSize();

    WindowRecord record_;
    std::vector<RoleControl> controls_;
    std::vector<QWidget*> focusOrder_;
    std::vector<QWidget*> enterClaimers_;
};

} // namespace zorvane
