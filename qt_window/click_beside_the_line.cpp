#include "qt_window/click_beside_the_line.h"

#include <QMouseEvent>

#include <utility>

namespace zorvane {

bool ClickBesideTheLine::besideTheLine(const QMouseEvent& event) const
{
    // The caret spans the line's height, so it marks the band where a click places it.
    const QRect line = box_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int y = qRound(event.position().y());
    return y < line.top() || y > line.bottom();
}

bool ClickBesideTheLine::press(QMouseEvent* event)
{
    pressBesideTheLine_ = besideTheLine(*event);
    if (!pressBesideTheLine_)
        return false;
    box_.setFocus(Qt::MouseFocusReason);
    event->accept();
    return true;
}

bool ClickBesideTheLine::doubleClick(QMouseEvent* event)
{
    pressBesideTheLine_ = besideTheLine(*event);
    if (!pressBesideTheLine_)
        return false;
    event->accept();
    return true;
}

bool ClickBesideTheLine::move(QMouseEvent* event)
{
    if (!pressBesideTheLine_)
        return false;
    event->accept();
    return true;
}

bool ClickBesideTheLine::release(QMouseEvent* event)
{
    if (!std::exchange(pressBesideTheLine_, false))
        return false;
    event->accept();
    return true;
}

} // namespace zorvane
