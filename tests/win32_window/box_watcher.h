#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zorvane::testing {

struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool hasIcon = false;
    HWND owner = nullptr;
    // Whether the watched main window took input while the box was up.
    bool mainWindowEnabled = false;
};

// Finds the message boxes of this thread (or of another process) from a timer, which a box's own
// loop also runs, records each, runs `whileShown` on it, then presses its OK. A box that never
// comes shows as a missing record; nothing here waits on the box itself.
class BoxWatcher {
public:
    struct Options {
        HWND mainWindow = nullptr;
        DWORD processId = 0; // 0: the boxes of this thread
        std::function<void(HWND box)> whileShown = {};
    };

    explicit BoxWatcher(Options options);
    BoxWatcher()
        : BoxWatcher(Options{})
    {
    }
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    const std::vector<SeenBox>& boxes() const { return boxes_; }

    // Handles this thread's messages until `count` boxes were seen or the time is up.
    bool waitForBoxes(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(20));

private:
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD);
    void look();
    bool isWatched(HWND window) const;

    Options options_;
    UINT_PTR timer_ = 0;
    std::vector<SeenBox> boxes_;
    std::vector<HWND> pressed_;
};

} // namespace zorvane::testing
