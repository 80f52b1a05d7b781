#include "qt_window/long_line_caret.h"

namespace zorvane {

LongLineCaret::LongLineCaret(QLineEdit& box)
    : box_(box)
{
    QObject::connect(&box, &QLineEdit::textChanged, &box, [this] { refresh(); });
}

void LongLineCaret::refresh()
{
    steadyCaret_.hold(box_.hasFocus() && box_.text().size() > kLongestBlinkingLine);
}

} // namespace zorvane
