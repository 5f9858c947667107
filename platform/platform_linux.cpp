#include "platform/platform.h"

#include "platform/centred.h"

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/sysinfo.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>
#include <chrono>
#include <vector>

namespace tipor3::platform {
namespace {

// Reading the font configuration and its caches takes several milliseconds,
// which this thread spends while the toolkit connects to the display and
// loads its plugins (bench/README.md gives what it saves).  The main thread
// enters fontconfig only after joining it.
std::thread g_fontConfiguration;

// Threads the toolkit may start: one reads the X server's events, one
// serves the session bus, and its painting hands large images to a pool of
// its own, which it keeps to eight threads at most.  Where the pool cannot
// start a thread, the painting waits for it for good.
constexpr int kToolkitThreads = 2 + 8;

// The least address space the program starts in, measured: below it the
// font configuration library dies on a failed allocation.
constexpr rlim_t kLeastAddressSpace = 104 * 1024 * 1024;

// The thread pays only where a second processor can run it beside the main
// thread: measured against the same build without it, it makes the start
// 0.96 as long on two processors and 1.04 as long on one.  It also costs
// address space (a heap of its own), so it is not started where that space
// is limited.
bool fontConfigurationThreadPays()
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) != 0 || CPU_COUNT(&processors) < 2)
        return false;
    rlimit space{};
    return getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur == RLIM_INFINITY;
}

int threadsOfThisProcess()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

// Whether the user may be near the system's limit on threads (ulimit -u),
// the only case worth a look: where the whole system runs fewer tasks than
// the limit allows one user, the user certainly runs fewer.  (The system
// gives its count in 16 bits, which a desktop's thousand or so tasks fit.)
bool threadsMayRunShort(int count)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    struct sysinfo system {};
    return sysinfo(&system) != 0 || system.procs + static_cast<rlim_t>(count) >= limit.rlim_cur;
}

// Whether COUNT more threads can run at once.  Where the system allows the
// user no more (ulimit -u), the toolkit would map a window that never
// answers, its event reader never started.  The probes are gone, and their
// places free again, when this returns.
bool threadsCanStart(int count)
{
    const int before = threadsOfThisProcess();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<std::thread> probes;
    bool started = true;
    try {
        for (int i = 0; i < count; ++i)
            probes.emplace_back([released] { released.wait(); });
    } catch (const std::system_error &) {
        started = false;
    }
    release.set_value();
    for (std::thread &probe : probes)
        probe.join();
    // A joined thread still holds its place until the system has reaped it,
    // which takes a moment; another library's thread stays.
    for (int wait = 0; before > 0 && wait < 100 && threadsOfThisProcess() > before; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return started;
}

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

// The frame the window manager said it will draw around WINDOW, not mapped
// yet, in the window's own pixels (the manager gives it in the screen's);
// none where it has not said.  The toolkit reads the frame only once the
// window is mapped.
QMargins announcedFrame(xcb_connection_t *c, const QWindow *window, xcb_atom_t extents)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    QMargins margins;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        const qreal ratio = window->devicePixelRatio();
        const auto logical = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
        margins = QMargins(logical(v[0]), logical(v[2]), logical(v[1]), logical(v[3]));
    }
    std::free(reply);
    return margins;
}

// Places a window as it is shown, with the frame the manager announced.
// KWin announces none: it tells the frame only once it has framed the
// window, in a property change that moves nothing, so the toolkit, which
// reads the frame again only when the window moves, does not see it; the
// window is centred once more then.  Then it is done: later frame changes
// and moves are the user's and the manager's.  Without X there is no frame
// to know: Wayland lets no client place its windows, and offscreen draws none.
class Centring final : public QObject, public QAbstractNativeEventFilter {
public:
    Centring(QWindow *window, QScreen *screen, xcb_atom_t extents)
        : QObject(window)
        , m_window(window)
        , m_screen(screen)
        , m_extents(extents)
    {
        connect(screen, &QObject::destroyed, this, &QObject::deleteLater);
        window->installEventFilter(this);
    }

    ~Centring() override
    {
        if (m_watchingFrame)
            qGuiApp->removeNativeEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        m_window->removeEventFilter(this);
        xcb_connection_t *c = connection();
        const QMargins frame = c ? announcedFrame(c, m_window, m_extents) : QMargins();
        place(frame);
        if (c && frame.isNull() && m_extents != XCB_ATOM_NONE) {
            qGuiApp->installNativeEventFilter(this);
            m_watchingFrame = true;
        } else {
            deleteLater();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != static_cast<xcb_window_t>(m_window->winId()) || change->atom != m_extents
            || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        const QMargins frame = announcedFrame(connection(), m_window, m_extents);
        if (frame.isNull())
            return false;
        // Told as the manager frames the window, before the user can have
        // moved it; where the manager has moved it meanwhile, that is its
        // placing, which the frame now known corrects.
        place(frame);
        deleteLater();
        return false;
    }

private:
    void place(const QMargins &frame)
    {
        const QRect where = centred(m_window, m_screen, frame);
        m_window->setGeometry(where);
    }

    QWindow *m_window;
    QScreen *m_screen;
    xcb_atom_t m_extents;
    bool m_watchingFrame = false;
};

// Asks the window manager which frame it will draw around the window with
// id ID, not mapped yet; the answer comes while the window is built.
void askForFrame(xcb_connection_t *c, xcb_window_t root, xcb_atom_t request, xcb_window_t id)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(c);
}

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
    if (rlimit space{}; getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur < kLeastAddressSpace) {
        std::fprintf(stderr, "tipor3: %llu MiB of address space is too little to start (ulimit -v); "
                             "Tipor3 needs %llu MiB\n",
                     static_cast<unsigned long long>(space.rlim_cur >> 20),
                     static_cast<unsigned long long>(kLeastAddressSpace >> 20));
        return false;
    }
    declineSessionBusStart();
    const bool fontThread = fontConfigurationThreadPays()
                            && (!threadsMayRunShort(kToolkitThreads + 1) || threadsCanStart(kToolkitThreads + 1));
    if (!fontThread && threadsMayRunShort(kToolkitThreads) && !threadsCanStart(kToolkitThreads)) {
        std::fprintf(stderr, "tipor3: no thread could be made: the system allows this user no more "
                             "(ulimit -u); close some programs and start Tipor3 again\n");
        return false;
    }
    if (fontThread)
        g_fontConfiguration = std::thread([] { FcInit(); });
    return true;
}

void finishPreparing()
{
    if (g_fontConfiguration.joinable())
        g_fontConfiguration.join();
    // The toolkit keeps the fonts the program hands it in fontconfig's set of
    // application fonts.  Where that set does not exist yet, the toolkit
    // makes it by asking fontconfig for a file of a made-up relative name,
    // which fontconfig looks up in the folder the program was started from:
    // a pipe of that name there would hold the start for good.  The set is
    // made here instead: asked to add a file of no name, fontconfig makes the
    // set and finds nothing to add, without looking in any folder.
    if (!FcConfigGetFonts(nullptr, FcSetApplication))
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(""));
}

void keepTitleExact(QWindow *window, const QString &title)
{
    xcb_connection_t *c = connection();
    if (!title.isEmpty() || !c || !window || !window->handle())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [name, utf8] = atoms<2>(c, {"_NET_WM_NAME", "UTF8_STRING"});
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
}

void keepOutOfTaskbar(QWindow *window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [state, skip] = atoms<2>(c, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

void placeCentred(QWindow *window, QScreen *screen)
{
    if (!screen)
        return;
    // Without a window manager that tells frames there is none to wait for.
    xcb_atom_t extents = XCB_ATOM_NONE;
    if (xcb_connection_t *c = connection()) {
        const auto [supportedList, told, request] =
            atoms<3>(c, {"_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (root && windowManagerSupports(c, root->root, supportedList, told))
            extents = told;
        if (root && windowManagerSupports(c, root->root, supportedList, request))
            askForFrame(c, root->root, request, static_cast<xcb_window_t>(window->winId()));
    }
    new Centring(window, screen, extents);
}

// An X server without a window manager shows a new window at its corner:
// that of SCREEN's monitor.
void placeAsSystemDefault(QWindow *window, QScreen *screen)
{
    xcb_connection_t *c = connection();
    if (!c || !window || !screen)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto [check] = atoms(c, std::array{"_NET_SUPPORTING_WM_CHECK"});
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool managed = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    if (!managed)
        window->setPosition(screen->geometry().topLeft());
}

bool restoreMinimised(QWindow *window)
{
    // A Wayland client cannot ask for that; on X11 and offscreen the
    // toolkit does it.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
           || !(window->windowStates() & Qt::WindowMinimized);
}

bool hasColourChooser() { return false; }

bool windowsCanBePlaced() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

QColor scrollBarColour(const QPalette &palette) { return palette.color(QPalette::Midlight); }

QStringList installedFontFiles(const QString &family)
{
    QStringList files;
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet *found = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < found->nfont; ++i) {
            FcChar8 *file = nullptr;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files << QString::fromUtf8(reinterpret_cast<const char *>(file));
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// The font configuration as the system has it, but rejecting FILES, made
// the current one: the toolkit reads its fonts from the current one.
bool refuseFontFiles(const QStringList &files)
{
    QByteArray rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>";
    for (const QString &file : files)
        rules += "<glob>" + file.toHtmlEscaped().toUtf8() + "</glob>";
    rules += "</rejectfont></selectfont></fontconfig>";
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return false;
    const bool made = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules.constData()), FcFalse)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return made;
}

std::optional<QColor> askColour(QWindow *, const QColor &) { return std::nullopt; }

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
