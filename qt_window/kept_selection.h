#pragma once

#include "qt_window/qt_handler.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <optional>
#include <type_traits>

namespace zorvane {

// A line edit's selection: the end it was started from and the caret, equal when nothing is
// selected.
struct LineEditSelection {
    int anchor = 0;
    int cursor = 0;
    bool operator==(const LineEditSelection&) const = default;
};

// Keeps a box's caret and selection when the focus leaves and comes back: Qt's own drops the
// selection on leaving, and its line edit selects everything when Tab brings the focus in. The
// selection is only hidden while the box lacks the focus. Box is QLineEdit or QPlainTextEdit.
template <typename Box>
class KeptSelection {
public:
    explicit KeptSelection(Box& box);
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

    // Qt's own handler of the event changes the selection, so the selection is taken before it
    // runs and put back after.
    void focusIn(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler);
    void focusOut(QFocusEvent* event, const QtHandler<QFocusEvent>& qtHandler);

private:
    // The text cursor of a multi-line box also keeps the column that Up and Down go back to.
    using Selection = std::conditional_t<std::is_same_v<Box, QLineEdit>, LineEditSelection, QTextCursor>;

    Box& box_;
    // Set while the focus is away and the selection is hidden.
    std::optional<Selection> hidden_;
};

extern template class KeptSelection<QLineEdit>;
extern template class KeptSelection<QPlainTextEdit>;

} // namespace zorvane
