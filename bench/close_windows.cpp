// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-close-windows
//
// Asks every shown top-level window on the X screen of DISPLAY to close, as a
// window manager does when its close box is clicked: a WM_DELETE_WINDOW message
// to each window that announces the protocol. A program closed this way ends
// through its own shutdown, so that a sanitizer build checks that end too (a
// signal would cut it short). A virtual display has no window manager, so the
// top-level windows are the root's own children.
// Exit code 0 when at least one window was asked, 1 otherwise.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* x, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool isShown(xcb_connection_t* x, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && !attributes->override_redirect;
}

bool takesDeleteWindow(xcb_connection_t* x, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
{
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, protocols, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!property || property->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
    const int count = xcb_get_property_value_length(property.get()) / 4;
    return std::find(atoms, atoms + count, deleteWindow) != atoms + count;
}

void askToClose(xcb_connection_t* x, xcb_window_t window, xcb_atom_t protocols, xcb_atom_t deleteWindow)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
}

} // namespace

int main()
{
    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screen);
    const xcb_atom_t protocols = atomNamed(x, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(x, "WM_DELETE_WINDOW");

    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, screen.data->root), nullptr));
    int asked = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (isShown(x, children[i]) && takesDeleteWindow(x, children[i], protocols, deleteWindow)) {
                askToClose(x, children[i], protocols, deleteWindow);
                ++asked;
            }
    }
    xcb_flush(x);
    xcb_disconnect(x);
    if (asked == 0) std::fprintf(stderr, "no window to close\n");
    return asked > 0 ? 0 : 1;
}
