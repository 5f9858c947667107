#include "platform/platform.h"

#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <windows.h>
#include <shlobj.h>

namespace tipor3::platform {
namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace

// Windows always has a display, and the toolkit reads the system's fonts itself.
bool prepareProcess() { return true; }

void finishPreparing() {}

// The toolkit gives a window with an empty title the program's name; the
// system's own call leaves it empty.
void setExactTitle(QWidget *window, const QString &title)
{
    window->setWindowTitle(title);
    if (title.isEmpty() && window->testAttribute(Qt::WA_WState_Created))
        SetWindowTextW(reinterpret_cast<HWND>(window->winId()), L"");
}

// A tool window has no taskbar button; the toolkit gives one to every
// window without owner otherwise.
void keepOutOfTaskbar(QWidget *window)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
}

// The system tells the frame of a window as soon as it exists.
void askForFrame(QWidget *window) { window->winId(); }

void placeCentred(QWidget *window)
{
    window->winId();
    const QMargins margins = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size().grownBy(margins),
                                            screen->availableGeometry())
                            .marginsRemoved(margins));
}

// Fonts installed for the user alone, and for everyone.
QStringList fontFolders()
{
    QStringList folders;
    const QString local = knownFolder(FOLDERID_LocalAppData);
    if (!local.isEmpty())
        folders.append(local + QStringLiteral("/Microsoft/Windows/Fonts"));
    const QString system = knownFolder(FOLDERID_Fonts);
    if (!system.isEmpty())
        folders.append(system);
    return folders;
}

} // namespace tipor3::platform
