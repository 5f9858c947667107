#pragma once
// What the end-to-end tests' small X clients share.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace x_client {

// The connection to the display DISPLAY names; none, having said so on
// standard error as PROGRAM, where the X server cannot be reached.
inline xcb_connection_t *connect(const char *program)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c))
        return c;
    std::fprintf(stderr, "%s: cannot connect to the X server\n", program);
    xcb_disconnect(c);
    return nullptr;
}

inline xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

} // namespace x_client
