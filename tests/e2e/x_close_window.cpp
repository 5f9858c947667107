// Asks an X window to close, as a window manager's close box does: sends it
// WM_DELETE_WINDOW.  Usage: x_close_window WINDOW-ID
// Exits 0 once the X server has taken the request, 1 when it refused it
// (a bad window id) or could not be reached.
#include "x_client.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    char *end = nullptr;
    errno = 0;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (errno != 0 || end == argv[1] || *end != '\0' || window == 0 || window > 0xFFFFFFFFul) {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    xcb_connection_t *c = x_client::connect(argv[0]);
    if (!c)
        return 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = x_client::atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = x_client::atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // A checked request waits for the server's answer: hanging up with the
    // request still unread lets the server drop it with the connection.
    const xcb_void_cookie_t sent = xcb_send_event_checked(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char *>(&event));
    xcb_generic_error_t *error = xcb_request_check(c, sent);
    int status = 0;
    if (error) {
        std::fprintf(stderr, "%s: the X server refused the close request for 0x%lx (error %d)\n", argv[0], window,
                     error->error_code);
        std::free(error);
        status = 1;
    } else if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: lost the X server before it took the close request\n", argv[0]);
        status = 1;
    }
    xcb_disconnect(c);
    return status;
}
