#pragma once

#include <xcb/xcb.h>

#include <optional>

namespace zorvane {

// A connection of a test's own to the X server, sending what a user and a window manager send:
// keys and clicks through the server's test extension, as if typed, and the close request.
// Requests from one connection are carried out in order, so whatever is sent here after a key
// reaches the program after that key, however busy the machine is.
class X11TestConnection {
public:
    X11TestConnection();
    ~X11TestConnection();
    X11TestConnection(const X11TestConnection&) = delete;
    X11TestConnection& operator=(const X11TestConnection&) = delete;

    bool connected() const;
    bool isViewable(xcb_window_t window) const;
    // The window's size as the server has it.
    std::optional<xcb_rectangle_t> geometry(xcb_window_t window) const;

    // The key with `modifier` (a keysym such as Control_L) held, when one is given.
    [[nodiscard]] bool pressAndRelease(xcb_keysym_t key, std::optional<xcb_keysym_t> modifier = {}) const;
    // A click of the left button at a point of the screen.
    void click(int x, int y) const;
    // What the close button in the window manager's frame sends.
    void askToClose(xcb_window_t window) const;

    // Sends what was asked and waits until the server has taken it.
    void send() const;

private:
    std::optional<xcb_keycode_t> keycodeOf(xcb_keysym_t key) const;
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* connection_;
};

inline constexpr xcb_keysym_t kSpaceKey = 0x0020;
inline constexpr xcb_keysym_t kEscapeKey = 0xff1b;
inline constexpr xcb_keysym_t kBackSpaceKey = 0xff08;
inline constexpr xcb_keysym_t kControlKey = 0xffe3;

} // namespace zorvane
