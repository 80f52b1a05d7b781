/*
 * Qt stacks override cursors, so one flag shared by the whole program ensures that at most one is
 * pushed here and that only that one is popped.
 */
#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zorvane {
namespace {
bool busyShown = false;
} // namespace

void BusyCursor::showBusy()
{
    if (!busyShown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        busyShown = true;
    }
}

void BusyCursor::showNormal()
{
    endEarly();
}

void BusyCursor::endEarly()
{
    if (busyShown) {
        QGuiApplication::restoreOverrideCursor();
        busyShown = false;
    }
}

} // namespace zorvane
