#pragma once

#include "qt_window/qt_handler.h"

#include <QLineEdit>

namespace zorvane {

// A click above or below a line edit's line of text gives the box the focus but leaves the caret
// where it is, and a double-click or a drag that starts there selects nothing. Qt's own places the
// caret by the click's column wherever in the box it lands; the Windows build's box makes those
// bands part of its border, where a click does not place the caret, and the two builds answer
// alike.
class ClickBesideTheLine {
public:
    explicit ClickBesideTheLine(QLineEdit& box)
        : box_(box)
    {
    }

    // Each takes the events of a click beside the line; Qt's own handler gets the others.
    void press(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler);
    void doubleClick(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler);
    void move(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler);
    void release(QMouseEvent* event, const QtHandler<QMouseEvent>& qtHandler);

private:
    bool besideTheLine(const QMouseEvent& event) const;

    QLineEdit& box_;
    // A press beside the line of text: the drag and release that follow it select nothing.
    bool pressBesideTheLine_ = false;
};

} // namespace zorvane
