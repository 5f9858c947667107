#include "app/startup.h"

#include "platform/platform.h"
#include "resources/app_icon.h"
#include "ui/common/application_text.h"
#include "ui/common/desktop_style.h"
#include "fonts/display_font.h"
#include "fonts/font_watcher.h"
#include "fonts/fonts.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>

namespace tipor3 {

bool prepareProcess() { return platform::prepareProcess(); }

void prepareApplication()
{
    platform::finishPreparing();
    QApplication::setApplicationName(QStringLiteral("tipor3"));
    QApplication::setOrganizationName(QStringLiteral("Tipor3"));
    QApplication::setApplicationVersion(applicationText(ApplicationInfo::version));
    QApplication::setDesktopFileName(QStringLiteral("org.tipor3.Tipor3"));
    // Nothing outlives a run.  The toolkit's colour dialog, where the program
    // uses it, would keep the user's custom colours in the user's settings,
    // so that scope points where no file can be made: they last for this
    // run only.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QProcess::nullDevice());

    // The menu bar is part of the window's layout, never exported to a
    // global menu.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    display_font::passOverDamagedInstalledCopies();
    // One look everywhere, for which the layout's captions are measured:
    // the toolkit's own style, as on most Linux desktops, with their keyboard.
    QApplication::setStyle(new DesktopStyle);
    QApplication::setWindowIcon(app_icon::icon());

    if (!display_font::load())
        FontWatcher::watchForDisplayFont();
    fonts::chooseStandIns();
}

} // namespace tipor3
