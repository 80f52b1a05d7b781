#pragma once

#include "qt_window/steady_caret.h"

#include <QLineEdit>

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

    // The box signals a change of its text but not of its focus, so its focus handlers call this.
    void refresh();

private:
    QLineEdit& box_;
    SteadyCaret steadyCaret_;
};

} // namespace zorvane
