#include "startup.h"

#include "app_icon.h"
#include "application_info.h"
#include "display_font.h"
#include "font_watcher.h"
#include "fonts.h"

#include <QApplication>

namespace tipor3 {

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
