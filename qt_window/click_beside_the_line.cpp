/*
 * Sorts mouse events by where the press landed. press and doubleClick test the position and set
 * one flag; move and release follow that flag, wherever the pointer is by then. Flagged events are
 * accepted without reaching Qt's handler.
 */
#include "qt_window/click_beside_the_line.h"

#include <QMouseEvent>

#include <utility>

namespace zorvane {

bool ClickBesideTheLine::besideTheLine(const QMouseEvent& event) const
{
    // The caret spans the line's height, so it marks the band where a click places it.
    const QRect line = box_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With a line spanning 5 to 20, 20.4 rounds onto it and 20.5 falls beside it.
    const int y = qRound(event.position().y());
    return y < line.top() || y > line.bottom();
}

void ClickBesideTheLine::press(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler)
{
    pressBesideTheLine_ = besideTheLine(*event);
    if (!pressBesideTheLine_)
        return qtHandler(event);
    box_.setFocus(Qt::MouseFocusReason);
    event->accept();
}

void ClickBesideTheLine::doubleClick(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler)
{
    pressBesideTheLine_ = besideTheLine(*event);
    if (!pressBesideTheLine_)
        return qtHandler(event);
    event->accept();
}

void ClickBesideTheLine::move(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler)
{
    if (!pressBesideTheLine_)
        return qtHandler(event);
    event->accept();
}

void ClickBesideTheLine::release(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler)
{
    // Reading the flag also clears it, so later moves reach Qt again.
    if (!std::exchange(pressBesideTheLine_, false))
        return qtHandler(event);
    event->accept();
}

} // namespace zorvane
