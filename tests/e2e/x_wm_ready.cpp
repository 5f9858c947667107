// Whether the window manager answers questions yet: a manager announces
// itself on the root window before its start is done, and openbox drops
// what it is asked until then.  Usage: x_wm_ready SECONDS [--map]
// Asks the frame of a window of its own once (_NET_REQUEST_FRAME_EXTENTS),
// or with --map shows the window, for a manager that tells the frame only
// once it has framed a window, and exits 0 when the frame is told, 1 when
// it was not in SECONDS or the X server could not be reached.
#include "x_client.h"

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const double seconds = argc >= 2 ? std::atof(argv[1]) : 0;
    const bool map = argc == 3 && std::strcmp(argv[2], "--map") == 0;
    if (seconds <= 0 || argc > 3 || (argc == 3 && !map)) {
        std::fprintf(stderr, "usage: %s SECONDS [--map]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *c = x_client::connect(argv[0]);
    if (!c)
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t extents = x_client::atom(c, "_NET_FRAME_EXTENTS");

    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = window;
    question.type = x_client::atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (map)
        xcb_map_window(c, window);
    else
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&question));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool answered = false;
    while (!answered && !xcb_connection_has_error(c)) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            answered = answered
                || ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window
                    && change->atom == extents);
            std::free(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0)
            break;
        pollfd connection{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    xcb_disconnect(c);
    return answered ? 0 : 1;
}
