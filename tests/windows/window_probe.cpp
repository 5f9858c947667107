// window_probe TITLE: what Windows itself holds of the top-level window
// titled TITLE, one line of NAME=VALUE fields: its styles, its owner, its
// rectangle with the frame, its client area on the screen, and the work area
// of its monitor.  Exits 1 when no such window is shown.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK visit(HWND window, LPARAM search)
{
    auto *s = reinterpret_cast<Search *>(search);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && s->title == title) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}

void printRect(const char *name, const RECT &r)
{
    std::printf(" %s=%ld,%ld,%ld,%ld", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_probe TITLE\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    const HWND window = search.found;
    std::printf("style=0x%08lx exstyle=0x%08lx owner=0x%llx",
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetWindow(window, GW_OWNER))));
    RECT frame{};
    GetWindowRect(window, &frame);
    printRect("window", frame);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    printRect("client", client);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    printRect("work", monitor.rcWork);
    std::printf("\n");
    return 0;
}
