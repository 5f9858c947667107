#include "ui/common/platform.h"

#include "ui/common/side_thread.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <array>
#include <chrono>
#include <cstring>

namespace tipor3::platform {
namespace {

// The toolkit's connection to the X server; none on another platform.
const QNativeInterface::QX11Application *x11()
{
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

xcb_connection_t *connection()
{
    const auto *application = x11();
    return application ? application->connection() : nullptr;
}

// The atoms of NAMES, asked for together: one round trip to the server.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t *c, const std::array<const char *, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result;
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        result[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return result;
}

std::optional<QMargins> readFrameExtents(xcb_connection_t *c, xcb_window_t window, xcb_atom_t extents)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> result;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        result = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                          static_cast<int>(v[3]));
    }
    std::free(reply);
    return result;
}

bool windowManagerSupports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t supportedList, xcb_atom_t feature)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supportedList, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool supported = false;
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !supported; ++i)
            supported = atoms[i] == feature;
    }
    std::free(reply);
    return supported;
}

// NAME in LIBRARY, where the program has loaded that library already.  The
// library stays loaded: the toolkit keeps what it loads.
template <typename Function>
Function *loadedFunction(const char *library, const char *name)
{
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Function *>(dlsym(handle, name)) : nullptr;
}

} // namespace

FrameQuestion::FrameQuestion(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto [supportedList, request, extents] =
        atoms<3>(c, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (!screen || !windowManagerSupports(c, screen->root, supportedList, request))
        return;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
    m_window = id;
    m_extents = extents;
}

std::optional<QMargins> FrameQuestion::answer() const
{
    xcb_connection_t *c = connection();
    if (!c || m_extents == XCB_ATOM_NONE)
        return std::nullopt;
    // A busy window manager is given a moment, after which the window is
    // placed without its frame in mind.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        if (std::optional<QMargins> margins = readFrameExtents(c, m_window, m_extents))
            return margins;
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::jthread askCursorQuestionsBeside()
{
    const auto *application = x11();
    Display *display = application ? application->display() : nullptr;
    if (!display)
        return {};
    // The toolkit loads the cursor library, with the extension library it
    // names cursors through, when it connects to the display.  The first
    // cursor on a display asks about the rendering extension for the
    // library's display settings, and about the fixes extension to name the
    // cursor; the answers are kept per display.  The toolkit's display may be
    // used from any thread: the toolkit has Xlib initialise threads.
    auto *defaultSize = loadedFunction<int(Display *)>("libXcursor.so.1", "XcursorGetDefaultSize");
    auto *fixes = loadedFunction<int(Display *, int *, int *)>("libXfixes.so.3", "XFixesQueryExtension");
    if (!defaultSize || !fixes)
        return {};
    return startBeside([display, defaultSize, fixes] {
        defaultSize(display);
        int eventBase = 0;
        int errorBase = 0;
        fixes(display, &eventBase, &errorBase);
    });
}

void setExactTitle(QWidget *window, const QString &title)
{
    window->setWindowTitle(title);
    xcb_connection_t *c = connection();
    if (!title.isEmpty() || !c || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [name, utf8] = atoms<2>(c, {"_NET_WM_NAME", "UTF8_STRING"});
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
}

void keepOutOfTaskbar(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [state, skip] = atoms<2>(c, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

} // namespace tipor3::platform
