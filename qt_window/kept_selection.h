#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace zorvane {

// Keeps a line edit's caret and selection when the focus leaves and comes back: Qt's own drops
// the selection on leaving and selects everything when Tab brings the focus in. The selection is
// only hidden while the box lacks the focus.
class KeptSelection {
public:
    explicit KeptSelection(QLineEdit& box);
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;

    // Qt's own handler of the event, which qtHandler calls, changes the selection, so the
    // selection is taken before it runs and put back after.
    void focusIn(const std::function<void()>& qtHandler);
    void focusOut(const QFocusEvent& event, const std::function<void()>& qtHandler);

private:
    struct Selection {
        int anchor = 0;
        int cursor = 0;
    };
    Selection current() const;
    void restore(const Selection& selection);

    QLineEdit& box_;
    // Set while the focus is away and the selection is hidden.
    std::optional<Selection> hidden_;
};

} // namespace zorvane
