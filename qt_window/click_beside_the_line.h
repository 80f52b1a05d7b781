#pragma once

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

    // Each returns true when it took the event, which Qt's own handler must then not see.
    bool press(QMouseEvent* event);
    bool doubleClick(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);

private:
    bool besideTheLine(const QMouseEvent& event) const;

    QLineEdit& box_;
    // A press beside the line of text: the drag and release that follow it select nothing.
    bool pressBesideTheLine_ = false;
};

} // namespace zorvane
