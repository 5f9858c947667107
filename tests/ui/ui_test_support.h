#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace tipor3::test {

template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child named %s", name);
    return found;
}

// What the screen shows of `widget`, in its own coordinates.
inline QImage screenImage(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

inline QColor pixelOnScreen(const QWidget *widget, QPoint at) { return screenImage(widget).pixelColor(at); }

// Opens `menu` from the menu bar and clicks `item`, as a user does.
inline void clickMenuItem(QMenuBar *bar, QMenu *menu, QAction *item)
{
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::mouseClick(popup, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            clicked = true;
        }
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(clicked);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

} // namespace tipor3::test
