#include "ui/dialogs/usage_help_window.h"

#include "platform/platform.h"
#include "ui/common/control_widgets.h"
#include "ui/common/controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace tipor3 {

UsageHelpWindow::UsageHelpWindow(QScreen *screen, QWidget *parent)
    : QWidget(parent, controls::windowFlags(controls::usageHelpWindow.frame))
{
    const controls::Window &help = controls::usageHelpWindow;
    setObjectName(controls::objectName(help));
    setWindowTitle(controls::utf16(help.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(controls::size(help));
    // It opens on the main window's monitor, where the system places it.
    m_home = screen;
    if (screen)
        setScreen(screen);
    makeChildren(help, {}, this);

    m_ok = findChild<QPushButton *>(controls::objectName(controls::usageHelpOkButton));
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &UsageHelpWindow::putAway);
}

void UsageHelpWindow::putAway()
{
    m_place = geometry().topLeft();
    hide();
}

void UsageHelpWindow::showEvent(QShowEvent *event)
{
    // A window manager places a window shown again as it places new ones,
    // and may have left the hidden window at its frame's place.  A place the
    // program asks for is kept: the one the user left the window at.
    if (m_place && windowHandle())
        windowHandle()->setPosition(*m_place);
    else if (windowHandle())
        platform::placeAsSystemDefault(windowHandle(), m_home);
    m_placing = !m_place && m_home && QGuiApplication::screens().size() > 1 && platform::windowsCanBePlaced();
    QWidget::showEvent(event);
}

// The window system places a new window on a monitor of its choosing: the
// primary, the pointer's, or across two where it takes them for one
// screen.  Where that is not the main window's, the window moves to the
// same place on the main window's monitor, wholly on it; once.
void UsageHelpWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_placing || !m_home)
        return;
    m_placing = false;
    const QRect frame = frameGeometry();
    const QRect home = m_home->availableGeometry();
    if (home.contains(frame))
        return;
    const QScreen *placed = QGuiApplication::screenAt(frame.center());
    const QPoint from = placed ? placed->availableGeometry().topLeft() : frame.topLeft();
    QPoint to = frame.topLeft() - from + home.topLeft();
    to.setX(std::clamp(to.x(), home.left(), std::max(home.left(), home.right() + 1 - frame.width())));
    to.setY(std::clamp(to.y(), home.top(), std::max(home.top(), home.bottom() + 1 - frame.height())));
    move(to);
}

void UsageHelpWindow::keyPressEvent(QKeyEvent *event)
{
    // OK is the only control that takes focus, so Enter means OK.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_ok->hasFocus()) {
        m_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tipor3
