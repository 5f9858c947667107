#include "platform/platform.h"

#include <QAbstractNativeEventFilter>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace tipor3::platform {
namespace {

// Reading the font configuration and its caches takes several milliseconds,
// which this thread spends while the toolkit connects to the display and
// loads its plugins: the window is painted in about 0.92 of the time it
// takes without (bench/README.md).  The main thread enters fontconfig only
// after joining it.
std::thread g_fontConfiguration;

void complain(const char *message, const QByteArray &display)
{
    std::fprintf(stderr, "tipor3: %s \"%s\"; start Tipor3 from a desktop session\n", message, display.constData());
}

bool x11DisplayOpens(const QByteArray &display)
{
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    const bool opens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return opens;
}

bool waylandDisplayOpens(const QByteArray &display)
{
    // A name is a socket in the runtime folder, an absolute path one anywhere.
    const QByteArray path = display.startsWith('/') ? display : qgetenv("XDG_RUNTIME_DIR") + '/' + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool opens = s >= 0 && connect(s, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (s >= 0)
        close(s);
    return opens;
}

// Whether the display the toolkit is about to open can be opened.  A
// platform other than X11 and Wayland (offscreen, say) is the toolkit's to judge.
bool displayOpens()
{
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const bool onX11 = chosen.startsWith("xcb") || (chosen.isEmpty() && !x11.isEmpty());
    const bool onWayland = chosen.startsWith("wayland") || (chosen.isEmpty() && x11.isEmpty() && !wayland.isEmpty());
    if (chosen.isEmpty() && x11.isEmpty() && wayland.isEmpty()) {
        std::fprintf(stderr, "tipor3: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; "
                             "start Tipor3 from a desktop session\n");
        return false;
    }
    if (onX11 && !x11DisplayOpens(x11)) {
        complain("cannot open the X display", x11);
        return false;
    }
    if (onWayland && !waylandDisplayOpens(wayland)) {
        complain("cannot open the Wayland display", wayland);
        return false;
    }
    return true;
}

// Where the session has no bus, the D-Bus library would start one
// (dbus-launch), which takes many milliseconds and leaves a daemon and files
// behind.  A bus that only this program knows serves nothing: a screen
// reader finds the program through the session's bus.  The library is given
// an address it cannot connect to instead.
void declineSessionBusStart()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The toolkit's connection to the X server; none on another platform.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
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

bool windowManagerSupports(xcb_connection_t *c, xcb_window_t root, xcb_atom_t supportedList, xcb_atom_t feature)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supportedList, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool supported = false;
    if (reply && reply->format == 32) {
        const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count && !supported; ++i)
            supported = list[i] == feature;
    }
    std::free(reply);
    return supported;
}

// The frame the window manager draws around WINDOW, in the window's own
// pixels (the manager gives it in the screen's); none where it has not said.
QMargins frameExtents(xcb_connection_t *c, const QWidget *window, xcb_atom_t extents)
{
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins margins;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        const qreal ratio = window->devicePixelRatioF();
        const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
        margins = QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    }
    std::free(reply);
    return margins;
}

// Where WINDOW's own area lies, centred on the screen with MARGINS around it.
QRect centred(const QWidget *window, const QMargins &margins)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return window->geometry();
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size().grownBy(margins),
                               screen->availableGeometry())
        .marginsRemoved(margins);
}

// Centres a window again whenever the window manager tells its frame, as
// long as the window is where the program put it.  KWin tells the frame only
// once it has framed the window, and every manager tells it in the screen's
// pixels, which differ from the window's on a scaled screen.
class FrameWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget *window, xcb_atom_t extents)
        : QObject(window)
        , m_window(window)
        , m_id(static_cast<xcb_window_t>(window->internalWinId()))
        , m_extents(extents)
    {
        qGuiApp->installNativeEventFilter(this);
    }

    ~FrameWatch() override { qGuiApp->removeNativeEventFilter(this); }

    void place(const QMargins &margins)
    {
        const QRect where = centred(m_window, margins);
        if (where != m_window->geometry())
            m_window->setGeometry(where);
        m_placed = where.topLeft();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != m_id || change->atom != m_extents || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        if (m_window->geometry().topLeft() == m_placed)
            place(frameExtents(connection(), m_window, m_extents));
        return false;
    }

private:
    QWidget *m_window;
    xcb_window_t m_id;
    xcb_atom_t m_extents;
    QPoint m_placed;
};

} // namespace

std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display)
{
    if (chosenPlatform.empty() && !waylandDisplay.empty() && !x11Display.empty())
        return "xcb";
    return {};
}

bool prepareProcess()
{
    const std::string platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM").toStdString(),
                                                   qgetenv("WAYLAND_DISPLAY").toStdString(),
                                                   qgetenv("DISPLAY").toStdString());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    if (!displayOpens())
        return false;
    declineSessionBusStart();
    try {
        g_fontConfiguration = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // Without a thread the toolkit reads the configuration itself, later.
    }
    return true;
}

void finishPreparing()
{
    if (g_fontConfiguration.joinable())
        g_fontConfiguration.join();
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

void askForFrame(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto [supportedList, request] = atoms<2>(c, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS"});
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
}

void placeCentred(QWidget *window)
{
    xcb_connection_t *c = connection();
    if (!c) {
        // Wayland lets no client place its windows; offscreen has no frames.
        window->setGeometry(centred(window, {}));
        return;
    }
    window->winId();
    const auto [extents] = atoms<1>(c, {"_NET_FRAME_EXTENTS"});
    (new FrameWatch(window, extents))->place(frameExtents(c, window, extents));
}

std::optional<QColor> askColour(QWidget *parent, const QColor &current)
{
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

QStringList fontFolders()
{
    QStringList folders;
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir(data).filePath(QStringLiteral("fonts")));
    folders.append(QDir::home().filePath(QStringLiteral(".fonts")));
    folders.removeDuplicates();
    return folders;
}

} // namespace tipor3::platform
