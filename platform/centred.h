#pragma once

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWindow>

namespace tipor3::platform {

// Where WINDOW's own area lies when the window, with FRAME around it, is
// centred in SCREEN's available area.
inline QRect centred(const QWindow *window, const QScreen *screen, const QMargins &frame)
{
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(frame);
    return QRect(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2,
                 outer.width(), outer.height())
        .marginsRemoved(frame);
}

} // namespace tipor3::platform
