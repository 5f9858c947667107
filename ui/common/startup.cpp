/*
 * Decides which Qt platform plugin to use, checks that an X display answers, and then gives the
 * running application its identity, icon and fonts. choosePlatform() works through the process
 * environment, which Qt reads while QApplication is constructed, so it has to run before that,
 * whereas prepareApplication() needs the object to exist. A false result means the reason is
 * already on stderr.
 */
#include "startup.h"

#include "app_icon.h"
#include "application_info.h"
#include "display_font.h"
#include "font_watcher.h"
#include "fonts.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>

namespace tipor3 {

// An empty result means leave the environment alone. With no choice made, "wayland-0" and ":0"
// give "xcb"; a choice already made, or either display missing, gives an empty string.
std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display)
{
    if (chosenPlatform.empty() && !waylandDisplay.empty() && !x11Display.empty())
        return "xcb";
    return {};
}

bool choosePlatform()
{
    const std::string platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM").toStdString(),
                                                   qgetenv("WAYLAND_DISPLAY").toStdString(),
                                                   qgetenv("DISPLAY").toStdString());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));

    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    // Still empty here with WAYLAND_DISPLAY set means DISPLAY is empty, so the choice stays with
    // Qt. The prefix test also accepts a plugin name followed by options.
    const bool x11 = chosen.startsWith("xcb") || (chosen.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11)
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fprintf(stderr, "tipor3: no display: DISPLAY is not set; start Tipor3 from a desktop session\n");
        return false;
    }
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    // xcb_connect returns an object even on failure, so the error must be read before
    // xcb_disconnect frees it.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable)
        std::fprintf(stderr, "tipor3: cannot open the display \"%s\"; start Tipor3 from a desktop session\n",
                     display.constData());
    return reachable;
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("tipor3"));
    QApplication::setOrganizationName(QStringLiteral("Tipor3"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(ApplicationInfo::major).arg(ApplicationInfo::minor).arg(ApplicationInfo::revision));
    QApplication::setDesktopFileName(QStringLiteral("org.tipor3.Tipor3"));

    QApplication::setWindowIcon(app_icon::icon());

    DisplayFont::load();
    fonts::installSubstitutes();
    FontWatcher::watchWhileMissing();
}

} // namespace tipor3
