#pragma once

#include <QEvent>
#include <QWidget>

namespace tipor3 {

// A fixed-size window is never maximised.  Window managers on X11 offer no
// maximise button for one, but the title bar the toolkit draws itself where
// a Wayland compositor draws none (GNOME's) offers it on every window.
// Call from the window's changeEvent().
inline void refuseMaximise(QWidget *window, const QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && window->windowState() & Qt::WindowMaximized)
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
}

} // namespace tipor3
