#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class QScreen;
class QWindow;

// What the program asks of the operating system beyond the toolkit, behind
// one seam: platform_linux.cpp (X11, Wayland and fontconfig) and
// platform_windows.cpp.  No widget speaks to the system itself, and the seam
// knows windows, not widgets.
namespace tipor3::platform {

// Call first in main(), before the application object exists.  Where the
// program cannot show a window (no display, or one that cannot be opened) it
// says so in one line on standard error and returns false.  Everything the
// toolkit itself reports reaches the user unchanged.
bool prepareProcess();

// Call once the application object exists, before the first font is used.
void finishPreparing();

// The toolkit puts the application's name into a title left empty; this
// makes an empty title of WINDOW stay empty.  Call after setting the title.
void keepTitleExact(QWindow *window, const QString &title);

// Keeps a window without owner out of the taskbar.  Call on the window
// before every show.
void keepOutOfTaskbar(QWindow *window);

// Gives WINDOW, not shown yet, the place where the window system puts new
// windows of its size on SCREEN, where the toolkit would otherwise choose
// one itself (on Windows it centres them) or the system would choose another
// monitor: Windows' own place, and the screen's corner on an X server
// without a window manager.  Where a window manager places every window
// that asks for no place: nothing to do.
void placeAsSystemDefault(QWindow *window, QScreen *screen);

// What the system needs beyond the toolkit to show WINDOW again where it has
// been minimised, also where the window system did that on its own.  False
// where no program can restore a minimised window (Wayland): the caller
// makes a new one.  Call before the toolkit is told.
bool restoreMinimised(QWindow *window);

// Centres WINDOW, a fixed-size top-level not shown yet, on SCREEN together
// with the frame the window manager adds.  Call once the window's kind,
// title and size are set: the frame is asked for at once, while the window
// is built, and the window is placed as it is shown.  Where the manager
// tells the frame only once it has framed the window, the window is centred
// once more then; after that it is the user's.  Never waits for the window
// manager.
void placeCentred(QWindow *window, QScreen *screen);

// Whether the program can place its windows: not as a native Wayland
// client, where the compositor alone does.
bool windowsCanBePlaced();

// Whether the system has a colour chooser of its own that askColour() opens;
// elsewhere the program uses the toolkit's.
bool hasColourChooser();

// Opens the system's colour chooser modally over PARENT, starting from
// CURRENT.  Nothing when the user cancels.  The chooser's custom colours
// last for the run: they are kept nowhere.
std::optional<QColor> askColour(QWindow *parent, const QColor &current);

// The system's scroll-bar colour, as near as the system gives it: on
// Windows its own, elsewhere the track colour the toolkit's style draws
// from PALETTE.
QColor scrollBarColour(const QPalette &palette);

// The font files the system has installed of FAMILY, for the user or for
// every user.
QStringList installedFontFiles(const QString &family);

// Keeps the toolkit from using FILES, installed fonts.  Call before
// anything reads the toolkit's fonts.  False where the system cannot.
bool refuseFontFiles(const QStringList &files);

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
