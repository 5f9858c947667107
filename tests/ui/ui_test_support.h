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

#include <type_traits>

#include "core/glyph_text.h"
#include "core/key_map.h"
#include "ui/common/units.h"

namespace tipor3::test {

// The child of `parent` named `name`.  A missing one fails the running test
// function with its name; the caller then works on a stand-in, never freed,
// so that the test ends with that failure instead of a crash of the whole
// binary.
template <typename T = QWidget>
T *child(const QObject *parent, const char *name)
{
    static_assert(std::is_default_constructible_v<T>, "look such a widget up by a base class and cast it");
    if (T *found = parent->findChild<T *>(QString::fromLatin1(name)))
        return found;
    const QByteArray message = QByteArray("no ") + T::staticMetaObject.className() + " named " + name;
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    return new T;
}

// The child of `parent` named `name`, or none where it was not made (yet).
template <typename T = QWidget>
T *madeChild(const QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// The object name of the on-screen key that shows `shown`: a Cyrillic
// capital, or the mark or blank on the key.  A character no key shows fails
// the running test function.
inline const char *keyShowing(char16_t shown)
{
    const std::string glyph = toGlyphText(std::u16string_view(&shown, 1));
    for (const KeyDef &key : kKeyMap.all()) {
        if (glyph.size() == 1 && key.glyph == static_cast<unsigned char>(glyph.front()))
            return key.name.data();
    }
    QTest::qFail("no key shows that character", __FILE__, __LINE__);
    return "";
}

// What the screen shows of `widget`, in its own coordinates, once pending repaints are done.
inline QImage screenImage(const QWidget *widget)
{
#ifdef Q_OS_WIN
    // Under Wine the X server shows what a window painted only some time
    // later, so the widget's own picture stands for the screen's.
    return const_cast<QWidget *>(widget)->grab().toImage();
#endif
    QApplication::processEvents();
    const QWidget *window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height())
        .toImage();
}

inline QColor pixelOnScreen(const QWidget *widget, QPoint at) { return screenImage(widget).pixelColor(at); }

// Shows `window` and waits until it is on screen.
template <typename Window>
void showAndWait(Window *window)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

// A data table of widgets by name and their geometry in twips.
inline void addTwipsGeometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
}
inline void addTwipsGeometryRow(const char *name, int left, int top, int width, int height)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
}
// Checks the current row of such a table against the widget found below `root`.
inline void compareTwipsGeometry(const QObject *root)
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    const auto *widget = root->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             twipsRect(twipsGeometry.x(), twipsGeometry.y(), twipsGeometry.width(), twipsGeometry.height()));
}

// How many top-level windows of class `Window` exist, shown or not.
template <typename Window>
int topLevelCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(window) != nullptr;
    return count;
}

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
