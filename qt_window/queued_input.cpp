#include "qt_window/queued_input.h"

#include "qt_window/main_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace zorvane {
namespace {

bool isUserInput(QEvent::Type type)
{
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
    explicit QueuedInputFilter(MainWindow& window)
        : window_(window)
    {
    }

    bool closeAsked() const { return closeAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            if (watched != &window_ && watched != static_cast<QObject*>(window_.windowHandle()))
                return false;
            closeAsked_ = true;
            event->ignore();
            return true;
        }
        // A key from the window system reaches the native window first; the control it is for
        // is the one with the focus.
        if (event->type() == QEvent::KeyPress
            && window_.asksToClose(window_.focusWidget(), *static_cast<QKeyEvent*>(event)))
            closeAsked_ = true;
        return isUserInput(event->type());
    }

private:
    MainWindow& window_;
    bool closeAsked_ = false;
};

} // namespace

bool takeQueuedInput(MainWindow& window)
{
    QueuedInputFilter filter(window);
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
    return filter.closeAsked();
}

} // namespace zorvane
