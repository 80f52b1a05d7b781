/*
 * Shows the busy pointer through Qt's override cursors, with one flag shared by all QtBusyPointer
 * objects, so repeated calls push or pop one cursor at most.
 */
#include "qt_common/busy_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace zorvane {
namespace {
bool busyShown = false;
} // namespace

void QtBusyPointer::showBusy()
{
    if (!busyShown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        busyShown = true;
    }
}

void QtBusyPointer::showNormal()
{
    endEarly();
}

void QtBusyPointer::endEarly()
{
    // An unmatched restore could take away an override cursor set elsewhere.
    if (busyShown) {
        QGuiApplication::restoreOverrideCursor();
        busyShown = false;
    }
}

} // namespace zorvane
