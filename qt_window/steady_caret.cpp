/*
 * Swaps the application-wide cursor flash time for zero and puts the saved time back on release.
 */
#include "qt_window/steady_caret.h"

#include <QApplication>

namespace zorvane {

SteadyCaret::~SteadyCaret()
{
    hold(false);
}

void SteadyCaret::hold(bool on)
{
    // A repeated hold would otherwise save the zero as the desktop's time.
    if (on == held())
        return;
    if (on) {
        desktopFlashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    } else {
        QApplication::setCursorFlashTime(*desktopFlashTime_);
        desktopFlashTime_.reset();
    }
}

} // namespace zorvane
