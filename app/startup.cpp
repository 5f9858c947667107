#include "app/startup.h"

#include "resources/app_icon.h"
#include "ui/common/application_text.h"
#include "ui/common/display_font.h"
#include "ui/common/font_watcher.h"
#include "ui/common/fonts.h"
#include "ui/common/platform.h"
#include "ui/common/side_thread.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tipor3 {

std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display)
{
    if (chosenPlatform.empty() && !waylandDisplay.empty() && !x11Display.empty())
        return "xcb";
    return {};
}

namespace {

// Long after the first paint, and before anyone could start using the window.
constexpr int kSettledMilliseconds = 250;

QtMessageHandler g_defaultHandler = nullptr;
bool g_startupHandlerInstalled = false;

// While the toolkit connects to the display, its complaints are held back:
// where it cannot, it would print a page of advice and abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0;
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr, "tipor3: cannot open the display \"%s\"; start Tipor3 from a desktop session\n",
                     display.constData());
        std::_Exit(1);
    }
    if (platform && type >= QtWarningMsg)
        return;
    if (g_defaultHandler)
        g_defaultHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Where the session has no bus, the toolkit's D-Bus library would start one
// (dbus-launch), which takes many milliseconds and leaves a daemon and files
// behind.  A bus that only this program knows serves nothing: a screen
// reader finds the program through a bus of the session.  The library is
// given an address it cannot connect to instead.  Call before any thread.
void declineSessionBusStart()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

// The folder the program runs from, before the application object can
// tell: where the system names it, as the toolkit reads it too; none where
// the system does not.
QString programFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace

bool choosePlatform()
{
    const std::string platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM").toStdString(),
                                                   qgetenv("WAYLAND_DISPLAY").toStdString(),
                                                   qgetenv("DISPLAY").toStdString());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));

    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "tipor3: no display: DISPLAY is not set; start Tipor3 from a desktop session\n");
        return false;
    }
    g_defaultHandler = qInstallMessageHandler(startupMessageHandler);
    g_startupHandlerInstalled = true;
    declineSessionBusStart();
    // The loader also finds the bundled display font where the system lacks
    // it: reading the file is then done beside the toolkit's start too.
    const QString folder = programFolder();
    platform::beginLoadingFontConfiguration(fonts::kDisplayFamily,
                                            folder.isEmpty() ? QStringList() : display_font::bundledFiles(folder));
    return true;
}

void prepareApplication()
{
    if (g_startupHandlerInstalled) {
        qInstallMessageHandler(g_defaultHandler);
        g_startupHandlerInstalled = false;
    }
    QApplication::setApplicationName(QStringLiteral("tipor3"));
    QApplication::setOrganizationName(QStringLiteral("Tipor3"));
    QApplication::setApplicationVersion(applicationText(ApplicationInfo::version));
    QApplication::setDesktopFileName(QStringLiteral("org.tipor3.Tipor3"));
    // Nothing outlives a run.  The toolkit's colour dialog would keep the
    // user's custom colours in the user's settings, so that scope points
    // where no file can be made: they last for this run only.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));

    // The menu bar is part of the window's layout, never exported to a
    // global menu; that also spares the session-bus question whether one runs.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The accessibility bridge connects to the session bus when the first
    // widget is made, which takes milliseconds; the connection is made
    // meanwhile, beside the loading of icon and fonts.
    static const std::jthread sessionBus = startBeside([] { QDBusConnection::sessionBus(); });

    QApplication::setWindowIcon(app_icon::icon());

    // Reading the font configuration and building the window leave freed
    // heap behind; once the window is up, it goes back to the system.
#ifdef __GLIBC__
    QTimer::singleShot(kSettledMilliseconds, qApp, [] { malloc_trim(0); });
#endif

    if (!display_font::load())
        FontWatcher::watchForDisplayFont();
    fonts::chooseStandIns();
}

} // namespace tipor3
