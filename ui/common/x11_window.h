#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace tipor3::x11 {

// Qt puts the application's name into a title left empty; the main window
// mirrors the keystroke text, so an empty text must leave the title empty.
void clearTitle(QWidget *window);

// Keeps a window without owner out of the taskbar.  Call on the created but
// unmapped window before every show.
void skipTaskbar(QWidget *window);

// The frame the window manager will draw around the created but unmapped
// window, asked of it before the window is shown; nothing on a bare X
// server, a window manager that does not say, or another platform.
std::optional<QMargins> frameExtents(QWidget *window);

} // namespace tipor3::x11
