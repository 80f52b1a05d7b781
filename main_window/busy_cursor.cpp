#include "busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zorvane {
namespace {
bool busyShown = false;
} // namespace

BusyCursor::BusyCursor()
{
    if (!busyShown) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        busyShown = true;
    }
}

BusyCursor::~BusyCursor()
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
