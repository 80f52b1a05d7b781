#pragma once

#include "qt_window/qt_handler.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <optional>

namespace zorvane {

// Qt 6.4 measures a line edit's whole text again at every paint of the box, the caret's blinks
// included: about a fifth of a second a mebibyte. So while the box has the focus and holds a text
// longer than kLongestBlinkingLine, its caret stands still instead of blinking.
class LongLineCaret {
public:
    static constexpr int kLongestBlinkingLine = 1 << 16;

    explicit LongLineCaret(QLineEdit& box);
    LongLineCaret(const LongLineCaret&) = delete;
    LongLineCaret& operator=(const LongLineCaret&) = delete;
    ~LongLineCaret();

    // The box signals a change of its text but not of its focus, so it hands its focus events
    // here on their way to Qt's own handler.
    void focusIn(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler);
    void focusOut(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler);

private:
    void refresh();
    // The caret blinks at the pace the desktop set for the whole application, and only the
    // focused widget shows one, so the box that has the focus may hold it still. The desktop's
    // flash time is given back when the box lets go and at the latest on destruction.
    void holdStill(bool still);

    QLineEdit& box_;
    // Set while the caret stands still.
    std::optional<int> desktopFlashTime_;
};

} // namespace zorvane
