/*
 * Runs one pass over the pending events with a filter on the whole application, so that each event
 * meets the filter before its receiver does. The filter sorts the event into a kind, and the sweep
 * answers whether it goes on or is swallowed. The window and the sweep are held by reference, so
 * both must outlive the pass.
 */
#include "qt_window/queued_input.h"

#include "qt_window/main_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace zorvane {
namespace {

bool isUserInput(QEvent::Type type)
{
    // Anything not listed, such as a paint or a timer, is not the user's doing and counts as
    // other.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return true;
    default: return false;
    }
}

class QueuedInputFilter : public QObject {
public:
    QueuedInputFilter(MainWindow& window, QueuedInputSweep& sweep)
        : window_(window)
        , sweep_(sweep)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets Qt deliver the event as usual, while true ends its delivery here.
        if (sweep_.passesOn(queuedInputOf(watched, *event)))
            return false;
        // A close event left accepted would count as carried out.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }

private:
    QueuedInput queuedInputOf(QObject* watched, QEvent& event) const
    {
        // A close can be aimed at the widget or at its native window, so both count as a request;
        // closing another window does not. Before the native window exists the handle is null and
        // simply matches nothing.
        if (event.type() == QEvent::Close)
            return watched == &window_ || watched == static_cast<QObject*>(window_.windowHandle())
                       ? QueuedInput::CloseRequest
                       : QueuedInput::Other;
        // A key from the window system reaches the native window first; the control it is for
        // is the one with the focus.
        if (event.type() == QEvent::KeyPress)
            return queuedKeyPress(
                window_.windowKeyActionFor(window_.focusWidget(), static_cast<QKeyEvent&>(event)));
        return isUserInput(event.type()) ? QueuedInput::UserInput : QueuedInput::Other;
    }

    MainWindow& window_;
    QueuedInputSweep& sweep_;
};

} // namespace

void sweepQueuedInput(MainWindow& window, QueuedInputSweep& sweep)
{
    QueuedInputFilter filter(window, sweep);
    QCoreApplication::instance()->installEventFilter(&filter);
    // The filter has to be in place before this call, since events handled earlier would escape
    // the sweep.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

} // namespace zorvane
