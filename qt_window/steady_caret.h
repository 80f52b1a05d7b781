#pragma once

#include <optional>

namespace zorvane {

// Holds the application's caret still, without blinking, while held. Only the focused widget
// shows a blinking caret, so the widget that has the focus may hold it; the flash time the
// desktop set is given back on release and at the latest on destruction.
class SteadyCaret {
public:
    SteadyCaret() = default;
    SteadyCaret(const SteadyCaret&) = delete;
    SteadyCaret& operator=(const SteadyCaret&) = delete;
    ~SteadyCaret();

    void hold(bool on);
    bool held() const { return desktopFlashTime_.has_value(); }

private:
    std::optional<int> desktopFlashTime_;
};

} // namespace zorvane
