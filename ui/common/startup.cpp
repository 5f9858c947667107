#include "startup.h"

#include "app_icon.h"
#include "application_info.h"
#include "display_font.h"
#include "font_watcher.h"
#include "fonts.h"

#include <QApplication>

namespace tipor3 {

std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display)
{
    if (chosenPlatform.empty() && !waylandDisplay.empty() && !x11Display.empty())
        return "xcb";
    return {};
}

void choosePlatform()
{
    const std::string platform = preferredPlatform(qgetenv("QT_QPA_PLATFORM").toStdString(),
                                                   qgetenv("WAYLAND_DISPLAY").toStdString(),
                                                   qgetenv("DISPLAY").toStdString());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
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
