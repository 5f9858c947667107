#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

// What the program asks of the operating system beyond the toolkit, behind
// one seam: platform_linux.cpp (X11, Wayland and fontconfig) and
// platform_windows.cpp.  No widget speaks to the system itself.
namespace tipor3::platform {

// Call first in main(), before the application object exists.  Where the
// program cannot show a window (no display, or one that cannot be opened) it
// says so in one line on standard error and returns false.  Everything the
// toolkit itself reports reaches the user unchanged.
bool prepareProcess();

// Call once the application object exists, before the first font is used.
void finishPreparing();

// Sets the window's title to exactly TITLE.  The toolkit puts the
// application's name into a title left empty; here an empty title stays empty.
void setExactTitle(QWidget *window, const QString &title);

// Keeps a window without owner out of the taskbar.  Call on the window
// before every show.
void keepOutOfTaskbar(QWidget *window);

// Asks the window manager which frame it will draw around WINDOW, not shown
// yet, once its kind and size are set.  The answer comes while the window
// is built, in time for placeCentred().
void askForFrame(QWidget *window);

// Places the fixed-size top-level WINDOW, not shown yet, centred on its
// screen together with the frame the window manager adds.  Where the frame
// is known only once the manager has framed the window, the window is
// centred again then, unless it has been moved meanwhile.  Never waits for
// the window manager.
void placeCentred(QWidget *window);

// Opens the system's colour chooser modally over PARENT, starting from
// CURRENT: on Windows the system's own dialog, elsewhere the toolkit's.
// Nothing when the user cancels.  The chooser's custom colours last for the
// run: they are kept nowhere.
std::optional<QColor> askColour(QWidget *parent, const QColor &current);

// The folders where fonts are installed for the user and for the system,
// which the program watches for the display font.
QStringList fontFolders();

#ifdef __linux__
// The platform to run on: in a Wayland session with XWayland, X11, where the
// program can place its windows; else the toolkit's choice (empty), and
// always where the user chose one.
std::string preferredPlatform(std::string_view chosenPlatform, std::string_view waylandDisplay,
                              std::string_view x11Display);
#endif

} // namespace tipor3::platform
