#include "platform/platform.h"

#include "platform/centred.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <array>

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
void keepTitleExact(QWindow *window, const QString &title)
{
    if (title.isEmpty() && window && window->handle())
        SetWindowTextW(reinterpret_cast<HWND>(window->winId()), L"");
}

// Windows gives a taskbar button to every window without an owner.  Owned
// by a window of its own that is never shown, the window keeps its frame
// and stays free of the program's other windows.
void keepOutOfTaskbar(QWindow *window)
{
    if (window->transientParent())
        return;
    auto *owner = new QWindow;
    static_cast<QObject *>(owner)->setParent(window);
    owner->create();
    window->setTransientParent(owner);
}

// Where Windows puts a new window of that size and kind: a window made for
// the asking and never shown tells it.
void placeAsSystemDefault(QWindow *window, QScreen *screen)
{
    const qreal ratio = window->devicePixelRatio();
    const QMargins frame = window->frameMargins();
    const QSize outer = window->size().grownBy(frame) * ratio;
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                       outer.width(), outer.height(), nullptr, nullptr, GetModuleHandleW(nullptr),
                                       nullptr);
    if (!probe)
        return;
    RECT place{};
    GetWindowRect(probe, &place);
    DestroyWindow(probe);
    QPoint at(qRound(place.left / ratio) + frame.left(), qRound(place.top / ratio) + frame.top());
    // Windows gives the place on a monitor of its choosing: the same place
    // on SCREEN.
    if (const QScreen *chosen = QGuiApplication::screenAt(at); screen && chosen && chosen != screen)
        at += screen->availableGeometry().topLeft() - chosen->availableGeometry().topLeft();
    window->setPosition(at);
}

// Whether the program runs under Wine, which names itself so.
bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool restoreMinimised(QWindow *window)
{
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (IsIconic(hwnd)) {
        ShowWindow(hwnd, SW_RESTORE);
    } else if (underWine() && IsWindowVisible(hwnd)) {
        // Under Wine the X window manager may have minimised a window
        // without telling Windows, for which the window is still shown:
        // shown anew, it is mapped again.
        ShowWindow(hwnd, SW_HIDE);
        ShowWindow(hwnd, SW_SHOWNA);
    }
    return true;
}

namespace {

// The system tells a window's frame as soon as the window exists: it is
// placed as it is shown, once.
class Centring final : public QObject {
public:
    Centring(QWindow *window, QScreen *screen)
        : QObject(window)
        , m_window(window)
        , m_screen(screen)
    {
        connect(screen, &QObject::destroyed, this, &QObject::deleteLater);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            m_window->setGeometry(centred(m_window, m_screen, m_window->frameMargins()));
            m_window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWindow *m_window;
    QScreen *m_screen;
};

} // namespace

void placeCentred(QWindow *window, QScreen *screen)
{
    if (!screen)
        return;
    window->create();
    new Centring(window, screen);
}

bool hasColourChooser() { return true; }

bool windowsCanBePlaced() { return true; }

QColor scrollBarColour(const QPalette &)
{
    const COLORREF colour = GetSysColor(COLOR_SCROLLBAR);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The common dialog's colour chooser.  The toolkit's own colour dialog
// would keep the custom colours in the registry; here they last for the run.
std::optional<QColor> askColour(QWindow *parent, const QColor &current)
{
    static std::array<COLORREF, 16> custom = [] {
        std::array<COLORREF, 16> white;
        white.fill(RGB(255, 255, 255));
        return white;
    }();
    CHOOSECOLORW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = parent ? reinterpret_cast<HWND>(parent->winId()) : nullptr;
    const QColor start = current.toRgb();
    chooser.rgbResult = RGB(start.red(), start.green(), start.blue());
    chooser.lpCustColors = custom.data();
    chooser.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorW(&chooser))
        return std::nullopt;
    return QColor(GetRValue(chooser.rgbResult), GetGValue(chooser.rgbResult), GetBValue(chooser.rgbResult));
}

// Fonts installed for the user alone, and for everyone.
// The files the registry names for FAMILY's faces, as Windows installs
// them: for every user in the Fonts folder, for the user by their path.
QStringList installedFontFiles(const QString &family)
{
    QStringList files;
    const QString fonts = knownFolder(FOLDERID_Fonts);
    for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_READ, &key)
            != ERROR_SUCCESS)
            continue;
        wchar_t name[512];
        wchar_t value[1024];
        for (DWORD i = 0;; ++i) {
            DWORD nameLength = 512;
            DWORD valueBytes = sizeof value;
            DWORD type = 0;
            if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE *>(value), &valueBytes)
                != ERROR_SUCCESS)
                break;
            if (type != REG_SZ || !QString::fromWCharArray(name, static_cast<qsizetype>(nameLength)).startsWith(family))
                continue;
            const QString file = QString::fromWCharArray(value, static_cast<qsizetype>(valueBytes / sizeof(wchar_t))).section(QChar(0), 0, 0);
            files << (QDir::isAbsolutePath(file) ? file : fonts + QLatin1Char('/') + file);
        }
        RegCloseKey(key);
    }
    return files;
}

// Windows' own font list cannot be told to leave an installed font out.
bool refuseFontFiles(const QStringList &) { return false; }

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
