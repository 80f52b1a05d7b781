/*
 * Plays a user and a window manager towards a running program, over an xcb connection of its own.
 * Keys, clicks and close requests are only put in xcb's output buffer, so a test ends a group of
 * them with send(), which flushes and waits. The queries wait for their own replies, and a missing
 * reply becomes false, no value or XCB_ATOM_NONE. connected() has to be true before a key or
 * click, since both read the setup data that a failed connection lacks.
 */
#include "tests/x11/x11_test_connection.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zorvane {
namespace {

// xcb allocates replies with malloc, so they are released with free.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace

// xcb_connect never returns null: a failure gives a connection in an error state, which
// connected() detects. The null name selects the display in the DISPLAY variable.
X11TestConnection::X11TestConnection()
    : connection_(xcb_connect(nullptr, nullptr))
{
}

X11TestConnection::~X11TestConnection()
{
    xcb_disconnect(connection_);
}

bool X11TestConnection::connected() const
{
    return xcb_connection_has_error(connection_) == 0;
}

bool X11TestConnection::isViewable(xcb_window_t window) const
{
    // No place is given for an error, so a window that no longer exists yields a null reply and
    // counts as not viewable. Viewable also requires its ancestors to be mapped.
    const ReplyOf<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<xcb_rectangle_t> X11TestConnection::geometry(xcb_window_t window) const
{
    const ReplyOf<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    // x and y are relative to the parent window, so they are screen positions for click() only if
    // the parent is the root.
    return xcb_rectangle_t{reply->x, reply->y, reply->width, reply->height};
}

bool X11TestConnection::pressAndRelease(xcb_keysym_t key, std::optional<xcb_keysym_t> modifier) const
{
    const std::optional<xcb_keycode_t> code = keycodeOf(key);
    const std::optional<xcb_keycode_t> held = modifier ? keycodeOf(*modifier) : std::nullopt;
    // Both keycodes are known before anything is sent, so a missing one leaves no key half
    // pressed.
    if (!code || (modifier && !held))
        return false;
    // The modifier goes down first and up last, so the key is pressed and released under it.
    // Without its release the server would hold it down for later input.
    if (held)
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, *held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (held)
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, *held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    return true;
}

void X11TestConnection::click(int x, int y) const
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Detail 0 makes the motion absolute, measured from the root of the first screen. The button
    // events carry no position and happen where the pointer now is.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                        0);
}

void X11TestConnection::askToClose(xcb_window_t window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the data five 32-bit words: the first names the protocol, the second is the
    // time.
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

void X11TestConnection::send() const
{
    // A round trip: the server has carried out everything sent before the reply comes.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<xcb_keycode_t> X11TestConnection::keycodeOf(xcb_keysym_t key) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Keycodes run from 8 at the lowest to 255, so the count is at most 248 and fits a byte.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const ReplyOf<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr),
        &std::free);
    if (!map)
        return std::nullopt;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    // The map is one flat list with a fixed number of symbols for each key. With 7 per key and a
    // lowest keycode of 8, index 15 belongs to keycode 8 + 15 / 7 = 10. The column is dropped, so
    // a modifier the symbol needs is up to the caller.
    for (int index = 0; index < xcb_get_keyboard_mapping_keysyms_length(map.get()); ++index)
        if (symbols[index] == key)
            return static_cast<xcb_keycode_t>(setup->min_keycode + index / map->keysyms_per_keycode);
    return std::nullopt;
}

xcb_atom_t X11TestConnection::atom(const char* name) const
{
    // The 0 asks the server to create the atom if it doesn't exist yet, so an unknown name still
    // gets one.
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace zorvane
