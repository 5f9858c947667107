// Prints the name of the pointer's shape as the X server shows it now (a
// shape from a cursor theme is named after its file, such as "left_ptr";
// a shape of the server's own, or one made by hand, has no name).
// Usage: x_cursor_name
// Exits 0 having printed the name, an empty line for none; 1 when the X
// server could not be reached or lacks the fixes extension.
#include "x_client.h"

#include <xcb/xfixes.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t *c = x_client::connect("x_cursor_name");
    if (!c)
        return 1;
    // A client must say which version of the extension it speaks first.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    xcb_xfixes_get_cursor_image_and_name_reply_t *reply =
        xcb_xfixes_get_cursor_image_and_name_reply(c, xcb_xfixes_get_cursor_image_and_name(c), nullptr);
    if (!reply) {
        std::fprintf(stderr, "x_cursor_name: the X server does not tell the pointer's shape\n");
        xcb_disconnect(c);
        return 1;
    }
    const int length = xcb_xfixes_get_cursor_image_and_name_name_length(reply);
    std::printf("%.*s\n", length, xcb_xfixes_get_cursor_image_and_name_name(reply));
    std::free(reply);
    xcb_disconnect(c);
    return 0;
}
