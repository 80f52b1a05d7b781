/*
 * Builds the fixed-size main window from its record, places it on the primary screen and steers
 * its keyboard focus. Controls are handed over one by one through addControl before showCentred,
 * and the order of those calls is the Tab order. The window filters its own events and those of
 * its controls, so a key press is judged here before the widget under it sees it. The outer size
 * in the record is the fixed quantity: the client area is worked out again whenever the frame may
 * have changed.
 */
#include "qt_window/main_window.h"

#include "qt_window/key_translation.h"
#include "window_model/window_placement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace zorvane {

MainWindow::MainWindow(const WindowRecord& record)
    : record_(record)
{
    // CustomizeWindowHint turns off the default title bar hints, so the window gets just the
    // buttons asked for here.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (record.systemMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (record.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.maximiseButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (record.alwaysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(record.title.data(), static_cast<qsizetype>(record.title.size())));
    setEnabled(record.enabled);
    setFocusPolicy(Qt::NoFocus);
    installEventFilter(this);
    fitOuterSize();
}

void MainWindow::addControl(ControlRole role, QWidget* control, bool tabStop, bool claimsEnter)
{
    // The parent comes first because setTabOrder links only widgets of the same window.
    control->setParent(this);
    control->installEventFilter(this);
    controls_.push_back({role, control});
    if (tabStop) {
        if (!focusOrder_.empty())
            QWidget::setTabOrder(focusOrder_.back(), control);
        focusOrder_.push_back(control);
    }
    if (claimsEnter)
        enterClaimers_.push_back(control);
}

QWidget* MainWindow::control(ControlRole role) const
{
    // With two controls of one role, the one added first is found.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [role](const RoleControl& entry) { return entry.role == role; });
    return found == controls_.end() ? nullptr : found->widget;
}

void MainWindow::showCentred()
{
    fitOuterSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // move() places the frame's corner, which is what the centring formula gives.
        const PixelPoint corner =
            centredFramePosition({area.width(), area.height()}, {record_.outerWidth, record_.outerHeight});
        // The corner is relative to the screen: (100, 50) on a screen starting at (1920, 0)
        // becomes (2020, 50).
        move(area.topLeft() + QPoint(corner.x, corner.y));
    }
    if (!focusWidget())
        moveFocus(+1);
    showNormal();
    raise();
    // Under X11 without a window manager, showing alone leaves the window inactive and unfocused.
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && applyWindowKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

FocusedControl MainWindow::describe(const QObject* target) const
{
    return {std::find(enterClaimers_.begin(), enterClaimers_.end(), target) != enterClaimers_.end(),
            qobject_cast<const QPushButton*>(target) != nullptr};
}

WindowKeyAction MainWindow::windowKeyActionFor(const QObject* target, const QKeyEvent& event) const
{
    const int key = event.key();
    return windowKeyAction(windowKeyOf(key), keyModifiersOf(key, event.modifiers()), describe(target));
}

bool MainWindow::applyWindowKey(QObject* watched, QKeyEvent* event)
{
    switch (windowKeyActionFor(watched, *event)) {
    case WindowKeyAction::PassOn: return false;
    case WindowKeyAction::FocusNext: moveFocus(+1); break;
    case WindowKeyAction::FocusPrevious: moveFocus(-1); break;
    case WindowKeyAction::Close: close(); break;
    case WindowKeyAction::Swallow: break;
    }
    // Returning true keeps the key from the widget, and accepting it stops Qt from offering it to
    // the parent next. This holds even when moveFocus found no control to go to.
    event->accept();
    return true;
}

void MainWindow::moveFocus(int step)
{
    const int count = static_cast<int>(focusOrder_.size());
    if (count == 0)
        return;
    const auto current = std::find(focusOrder_.begin(), focusOrder_.end(), focusWidget());
    // With no current control, the start lies one step outside the wanted end. For three controls,
    // forward gives (-1 + 1 + 3) % 3 = 0, the first, and backward (0 - 1 + 3) % 3 = 2, the last.
    int index =
        current == focusOrder_.end() ? (step > 0 ? -1 : 0) : static_cast<int>(current - focusOrder_.begin());
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        QWidget* candidate = focusOrder_[static_cast<std::size_t>(index)];
        // Tests isHidden, not isVisible, since showCentred moves the focus before the window is
        // shown, when no control is visible yet.
        if (candidate->isEnabled() && !candidate->isHidden()) {
            candidate->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The frame becomes known only once the platform has framed the window.
        fitOuterSize();
        break;
    default: break;
    }
    return handled;
}

void MainWindow::fitOuterSize()
{
    // Before the native window exists there is no handle, and the frame counts as zero.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const PixelSize fitted = clientSizeWithin({record_.outerWidth, record_.outerHeight},
                                              {frame.left(), frame.top(), frame.right(), frame.bottom()},
                                              {record_.minimumClientWidth, record_.minimumClientHeight});
    const QSize client(fitted.width, fitted.height);
    // setFixedSize can cause a Resize event, which leads back here through event(); skipping an
    // unchanged size ends that round.
    if (size() != client || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

} // namespace zorvane
