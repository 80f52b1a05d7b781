/*
 * Switches the application's caret flash time to 0 while the box is focused with a long text, and
 * back afterwards. Text and focus changes both end in refresh().
 */
#include "qt_window/long_line_caret.h"

#include <QApplication>

namespace zorvane {

LongLineCaret::LongLineCaret(QLineEdit& box)
    : box_(box)
{
    QObject::connect(&box, &QLineEdit::textChanged, &box, [this] { refresh(); });
}

LongLineCaret::~LongLineCaret()
{
    holdStill(false);
}

void LongLineCaret::focusIn(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler)
{
    qtHandler(event);
    refresh();
}

void LongLineCaret::focusOut(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler)
{
    refresh();
    qtHandler(event);
}

void LongLineCaret::refresh()
{
    holdStill(box_.hasFocus() && box_.text().size() > kLongestBlinkingLine);
}

void LongLineCaret::holdStill(bool still)
{
    // Saving happens only on a real change: a second save would store the 0 set below as the
    // desktop's time.
    if (still == desktopFlashTime_.has_value())
        return;
    if (still) {
        desktopFlashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    } else {
        QApplication::setCursorFlashTime(*desktopFlashTime_);
        desktopFlashTime_.reset();
    }
}

} // namespace zorvane
